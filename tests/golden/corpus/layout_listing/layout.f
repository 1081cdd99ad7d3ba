C     LAYOUT -- STATISTICS ROUTINES WHOSE SOURCE SHOWS THE LAYOUT
C     VARIETY OF OLD FILES: COMMENT LINES WITH C, c, * AND BLANK LINES,
C     LABELS AT DIFFERENT POSITIONS IN COLUMNS 1 TO 5, LEADING ZEROS IN
C     LABELS, STATEMENTS STARTING IN COLUMN 7 OR FURTHER RIGHT, BLANKS
C     INSIDE NUMBERS, AND AN INCLUDE FILE.

c     lower-case comment marker
*     asterisk comment marker

      SUBROUTINE MOMENT (DATA, N, AVE, ADEV, SDEV, VAR, SKEW, CURT)
      INTEGER N, J
      REAL DATA(N), ADEV, AVE, CURT, SDEV, SKEW, VAR, P, S, EP
      IF (N .LE. 1) PAUSE 'N MUST BE AT LEAST 2 IN MOMENT'
      S = 0.
      DO 11 J = 1, N
        S = S + DATA(J)
11    CONTINUE
      AVE = S / N
      ADEV = 0.
      VAR = 0.
      SKEW = 0.
      CURT = 0.
      EP = 0.
      DO 12 J = 1, N
        S = DATA(J) - AVE
        EP = EP + S
        ADEV = ADEV + ABS(S)
        P = S * S
        VAR = VAR + P
        P = P * S
        SKEW = SKEW + P
        P = P * S
        CURT = CURT + P
 12   CONTINUE
      ADEV = ADEV / N
      VAR = (VAR - EP**2 / N) / (N - 1)
      SDEV = SQRT(VAR)
      IF (VAR .NE. 0.) THEN
        SKEW = SKEW / (N * SDEV**3)
        CURT = CURT / (N * VAR**2) - 3.
      ELSE
        PAUSE 'NO SKEW OR KURTOSIS WHEN ZERO VARIANCE IN MOMENT'
      ENDIF
      RETURN
      END

      SUBROUTINE MEDIAN (X, N, XMED)
      INTEGER N, N2
      REAL X(N), XMED
      CALL SORT1 (N, X)
      N2 = N / 2
      IF (2 * N2 .EQ. N) THEN
           XMED = 0.5 * (X(N2) + X(N2 + 1))
      ELSE
           XMED = X(N2 + 1)
      ENDIF
      END

      SUBROUTINE SORT1 (N, A)
      INTEGER N, I, J
      REAL A(N), T
      DO 00020 I = 2, N
         T = A(I)
         DO 00010 J = I - 1, 1, -1
            IF (A(J) .LE. T) GO TO 00015
            A(J + 1) = A(J)
00010    CONTINUE
         J = 0
00015    A(J + 1) = T
00020 CONTINUE
      END
C
      PROGRAM STATS
      INCLUDE 'stats.inc'
      REAL AVE, ADEV, SDEV, VAR, SKEW, CURT, XMED, BIG
      INTEGER I
C     A CONSTANT WRITTEN WITH BLANKS BETWEEN ITS DIGITS
      BIG = 1 000 000.0
      NOBS = 1 0 0
      DO 10 I = 1, NOBS
               OBS(I) = REAL(MOD(I * 37, 101)) / 10.0
   10 CONTINUE
      CALL MOMENT (OBS, NOBS, AVE, ADEV, SDEV, VAR, SKEW, CURT)
      CALL MEDIAN (OBS, NOBS, XMED)
      WRITE (6, 100) NOBS, AVE, ADEV, SDEV, VAR,
C     A COMMENT LINE IN THE MIDDLE OF A CONTINUED STATEMENT

     &               SKEW, CURT, XMED
      IF (AVE .GT. BIG) STOP
  100 FORMAT (1X, 'N =', I5 / 1X, 'MEAN      ', F10.4 /
     &        1X, 'ABS DEV   ', F10.4 / 1X, 'STD DEV   ', F10.4 /
     &        1X, 'VARIANCE  ', F10.4 / 1X, 'SKEWNESS  ', F10.4 /
     &        1X, 'KURTOSIS  ', F10.4 / 1X, 'MEDIAN    ', F10.4)
      END
