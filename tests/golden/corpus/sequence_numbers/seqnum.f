C     SEQNUM -- A CARD DECK: SEQUENCE NUMBERS IN COLUMNS 73 TO 80,      SEQN0010
C     CONTINUATION LINES MARKED WITH DIGITS, LETTERS AND SPECIAL        SEQN0020
C     CHARACTERS, A ZERO IN COLUMN 6 OF INITIAL LINES, AND LONG         SEQN0030
C     CONTINUED STATEMENTS.                                             SEQN0040
C                                                                       SEQN0050
      SUBROUTINE SIMPSN (F, A, B, N, RESULT, IER)                       SEQN0060
      EXTERNAL F                                                        SEQN0070
      REAL F, A, B, RESULT, H, S1, S2                                   SEQN0080
      INTEGER N, IER, I, M                                              SEQN0090
      IER = 0                                                           SEQN0100
      M = N                                                             SEQN0110
      IF (MOD(M, 2) .NE. 0) M = M + 1                                   SEQN0120
      IF (M .LT. 2) THEN                                                SEQN0130
         IER = 1                                                        SEQN0140
         RETURN                                                         SEQN0150
      END IF                                                            SEQN0160
      H = (B - A) / REAL(M)                                             SEQN0170
      S1 = 0.0                                                          SEQN0180
      S2 = 0.0                                                          SEQN0190
      DO 10 I = 1, M - 1, 2                                             SEQN0200
   10 S1 = S1 + F(A + REAL(I) * H)                                      SEQN0210
      DO 20 I = 2, M - 2, 2                                             SEQN0220
   20 S2 = S2 + F(A + REAL(I) * H)                                      SEQN0230
      RESULT = H / 3.0 * (F(A) + 4.0 * S1 + 2.0 * S2 +                  SEQN0240
     1                    F(B))                                         SEQN0250
      RETURN                                                            SEQN0260
      END                                                               SEQN0270
C                                                                       SEQN0280
      REAL FUNCTION POLY (X)                                            SEQN0290
      REAL X                                                            SEQN0300
C     A POLYNOMIAL WRITTEN ACROSS MANY CONTINUATION LINES, EACH MARKED  SEQN0310
C     WITH A DIFFERENT CHARACTER IN COLUMN 6                            SEQN0320
      POLY = 1.0                                                        SEQN0330
     1     + X                                                          SEQN0340
     2     + X**2 / 2.0                                                 SEQN0350
     3     + X**3 / 6.0                                                 SEQN0360
     4     + X**4 / 24.0                                                SEQN0370
     5     + X**5 / 120.0                                               SEQN0380
     6     + X**6 / 720.0                                               SEQN0390
     7     + X**7 / 5040.0                                              SEQN0400
     8     + X**8 / 40320.0                                             SEQN0410
     9     + X**9 / 362880.0                                            SEQN0420
     A     + X**10 / 3628800.0                                          SEQN0430
     B     + X**11 / 39916800.0                                         SEQN0440
     *     + X**12 / 479001600.0                                        SEQN0450
     +     + X**13 / 6227020800.0                                       SEQN0460
     $     + X**14 / 87178291200.0                                      SEQN0470
     &     + X**15 / 1307674368000.0                                    SEQN0480
     .     + X**16 / 20922789888000.0                                   SEQN0490
     -     + X**17 / 355687428096000.0                                  SEQN0500
     /     + X**18 / 6402373705728000.0                                 SEQN0510
     =     + X**19 / 121645100408832000.0                               SEQN0520
      END                                                               SEQN0530
C                                                                       SEQN0540
      PROGRAM DECK                                                      SEQN0550
      EXTERNAL POLY                                                     SEQN0560
      REAL POLY, R, E                                                   SEQN0570
      INTEGER IER                                                       SEQN0580
     0PARAMETER (E = 2.7182818)                                         SEQN0590
      CALL SIMPSN (POLY, 0.0, 1.0,                                      SEQN0600
     X             20, R, IER)                                          SEQN0610
      IF (IER .NE. 0) STOP 'BAD N'                                      SEQN0620
      WRITE (6, 100) R, E - 1.0, ABS(R - (E                             SEQN0630
     C   - 1.0))                                                        SEQN0640
  100 FORMAT (1X, 'INTEGRAL OF THE SERIES', F12.7 /                     SEQN0650
     1        1X, 'EXACT                 ', F12.7 /                     SEQN0660
     2        1X, 'DIFFERENCE            ', 1PE12.3)                    SEQN0670
      CALL TABLE                                                        SEQN0680
      STOP                                                              SEQN0690
      END                                                               SEQN0700
C                                                                       SEQN0710
      SUBROUTINE TABLE                                                  SEQN0720
      INTEGER I                                                         SEQN0730
      REAL X, POLY                                                      SEQN0740
      CHARACTER*60 HEAD                                                 SEQN0750
      HEAD = 'X         EXP SERIES       DIFFERENCE FROM EXP FUNCTION   SEQN0760
     1ON THE SAME ARGUMENT'                                             SEQN0770
      WRITE (6, '(1X, A)') HEAD                                         SEQN0780
      DO 10 I = 0, 10                                                   SEQN0790
         X = REAL(I) / 10.0                                             SEQN0800
C     A BLANK CARD, PUNCHED ONLY WITH ITS SEQUENCE NUMBER, FOLLOWS      SEQN0805
         WRITE (6,                                                      SEQN0810
                                                                        SEQN0815
     1      200)                                                        SEQN0820
     2      X,                                                          SEQN0830
     3      POLY(X),                                                    SEQN0840
     4      POLY(X) - EXP(X)                                            SEQN0850
   10 CONTINUE                                                          SEQN0860
  200 FORMAT (1X, F5.2, F16.8, 1PE16.4)                                 SEQN0870
      END                                                               SEQN0880
