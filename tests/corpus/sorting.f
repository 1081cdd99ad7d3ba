C     SORTING -- HEAPSORT, SHELL SORT, AND A NON-RECURSIVE QUICKSORT
C     WITH AN EXPLICIT STACK, PLUS AN INDEX SORT AND A BINARY SEARCH.
C
      SUBROUTINE HPSORT (N, RA)
      INTEGER N, I, IR, J, L
      REAL RA(N), RRA
      IF (N .LT. 2) RETURN
      L = N / 2 + 1
      IR = N
   10 CONTINUE
         IF (L .GT. 1) THEN
            L = L - 1
            RRA = RA(L)
         ELSE
            RRA = RA(IR)
            RA(IR) = RA(1)
            IR = IR - 1
            IF (IR .EQ. 1) THEN
               RA(1) = RRA
               RETURN
            END IF
         END IF
         I = L
         J = L + L
   20    IF (J .LE. IR) THEN
            IF (J .LT. IR) THEN
               IF (RA(J) .LT. RA(J + 1)) J = J + 1
            END IF
            IF (RRA .LT. RA(J)) THEN
               RA(I) = RA(J)
               I = J
               J = J + J
            ELSE
               J = IR + 1
            END IF
         GO TO 20
         END IF
         RA(I) = RRA
      GO TO 10
      END
C
      SUBROUTINE SHELL (N, A)
      INTEGER N, I, J, INC
      REAL A(N), V
      INC = 1
    1 INC = 3 * INC + 1
      IF (INC .LE. N) GO TO 1
    2 CONTINUE
        INC = INC / 3
        DO 11 I = INC + 1, N
          V = A(I)
          J = I
    3     IF (A(J - INC) .GT. V) THEN
            A(J) = A(J - INC)
            J = J - INC
            IF (J .LE. INC) GO TO 4
          GO TO 3
          ENDIF
    4     A(J) = V
   11   CONTINUE
      IF (INC .GT. 1) GO TO 2
      RETURN
      END
C
      SUBROUTINE QSORT (N, ARR)
      INTEGER N, M, NSTACK
      PARAMETER (M = 7, NSTACK = 50)
      REAL ARR(N), A, TEMP
      INTEGER I, IR, J, JSTACK, K, L, ISTACK(NSTACK)
      JSTACK = 0
      L = 1
      IR = N
    1 IF (IR - L .LT. M) THEN
C        INSERTION SORT WHEN THE SUBARRAY IS SMALL ENOUGH
         DO 12 J = L + 1, IR
            A = ARR(J)
            DO 11 I = J - 1, L, -1
               IF (ARR(I) .LE. A) GO TO 2
               ARR(I + 1) = ARR(I)
   11       CONTINUE
            I = L - 1
    2       ARR(I + 1) = A
   12    CONTINUE
         IF (JSTACK .EQ. 0) RETURN
         IR = ISTACK(JSTACK)
         L = ISTACK(JSTACK - 1)
         JSTACK = JSTACK - 2
      ELSE
         K = (L + IR) / 2
         TEMP = ARR(K)
         ARR(K) = ARR(L + 1)
         ARR(L + 1) = TEMP
         IF (ARR(L) .GT. ARR(IR)) THEN
            TEMP = ARR(L)
            ARR(L) = ARR(IR)
            ARR(IR) = TEMP
         ENDIF
         IF (ARR(L + 1) .GT. ARR(IR)) THEN
            TEMP = ARR(L + 1)
            ARR(L + 1) = ARR(IR)
            ARR(IR) = TEMP
         ENDIF
         IF (ARR(L) .GT. ARR(L + 1)) THEN
            TEMP = ARR(L)
            ARR(L) = ARR(L + 1)
            ARR(L + 1) = TEMP
         ENDIF
         I = L + 1
         J = IR
         A = ARR(L + 1)
    3    CONTINUE
            I = I + 1
         IF (ARR(I) .LT. A) GO TO 3
    4    CONTINUE
            J = J - 1
         IF (ARR(J) .GT. A) GO TO 4
         IF (J .LT. I) GO TO 5
         TEMP = ARR(I)
         ARR(I) = ARR(J)
         ARR(J) = TEMP
         GO TO 3
    5    ARR(L + 1) = ARR(J)
         ARR(J) = A
         JSTACK = JSTACK + 2
         IF (JSTACK .GT. NSTACK) STOP 'NSTACK TOO SMALL IN QSORT'
         IF (IR - I + 1 .GE. J - L) THEN
            ISTACK(JSTACK) = IR
            ISTACK(JSTACK - 1) = I
            IR = J - 1
         ELSE
            ISTACK(JSTACK) = J - 1
            ISTACK(JSTACK - 1) = L
            L = I
         ENDIF
      ENDIF
      GO TO 1
      END
C
      SUBROUTINE INDEXX (N, ARR, INDX)
C     INDEX SORT BY STRAIGHT INSERTION: ARR(INDX(J)) ASCENDING
      INTEGER N, INDX(N), I, J, INDXT
      REAL ARR(N), Q
      DO 11 J = 1, N
   11 INDX(J) = J
      DO 13 J = 2, N
         INDXT = INDX(J)
         Q = ARR(INDXT)
         DO 12 I = J - 1, 1, -1
            IF (ARR(INDX(I)) .LE. Q) GO TO 10
            INDX(I + 1) = INDX(I)
   12    CONTINUE
         I = 0
   10    INDX(I + 1) = INDXT
   13 CONTINUE
      END
C
      INTEGER FUNCTION LOCATE (XX, N, X)
C     BINARY SEARCH IN AN ORDERED TABLE; 0 OR N WHEN OUT OF RANGE
      INTEGER N, JL, JM, JU
      REAL XX(N), X
      LOGICAL ASCND
      ASCND = XX(N) .GT. XX(1)
      JL = 0
      JU = N + 1
   10 IF (JU - JL .GT. 1) THEN
         JM = (JU + JL) / 2
         IF (ASCND .EQV. (X .GT. XX(JM))) THEN
            JL = JM
         ELSE
            JU = JM
         ENDIF
      GO TO 10
      ENDIF
      LOCATE = JL
      END
C
      PROGRAM SORTS
      INTEGER NMAX, N, I, ISEED, INDX(200), LOCATE, K
      PARAMETER (NMAX = 200)
      REAL A(NMAX), B(NMAX), C(NMAX), D(NMAX), RANF
      LOGICAL OK
C     LINEAR CONGRUENTIAL GENERATOR AS A STATEMENT FUNCTION
      INTEGER NEXTRN
      NEXTRN(ISEED) = MOD(ISEED * 1103 + 12345, 32749)
      RANF(ISEED) = REAL(ISEED) / 32749.0
      N = 150
      ISEED = 7
      DO 10 I = 1, N
         ISEED = NEXTRN(ISEED)
         A(I) = RANF(ISEED)
         B(I) = A(I)
         C(I) = A(I)
         D(I) = A(I)
   10 CONTINUE
      CALL HPSORT (N, A)
      CALL SHELL (N, B)
      CALL QSORT (N, C)
      CALL INDEXX (N, D, INDX)
      OK = .TRUE.
      DO 20 I = 1, N
         IF (A(I) .NE. B(I) .OR. B(I) .NE. C(I)) OK = .FALSE.
         IF (D(INDX(I)) .NE. A(I)) OK = .FALSE.
         IF (I .GT. 1) THEN
            IF (A(I - 1) .GT. A(I)) OK = .FALSE.
         END IF
   20 CONTINUE
      K = LOCATE(A, N, 0.5)
      WRITE (6, 100) OK, K, A(1), A(N)
  100 FORMAT (' SORTS AGREE: ', L1, '  MIDPOINT AT', I4,
     *        '  RANGE', 2F9.5)
      END
