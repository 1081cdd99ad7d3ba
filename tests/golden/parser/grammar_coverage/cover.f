C     Every statement form of the grammar, in modules that must parse
C     without a syntax error.
      PROGRAM COVER
      IMPLICIT INTEGER (I-N), REAL (A-H, O-Z)
      IMPLICIT DOUBLE PRECISION (D), REAL * 8 (Q)
      PARAMETER (NMAX = 10, NHALF = NMAX / 2, PI = 3.14159)
      PARAMETER (LFLAG = .TRUE., NAME = 'ABC')
      INTEGER I, J, K, L, M, N, IARR(10), LAB, IFUNC, IENTRY
      INTEGER * 2 ISHORT
      REAL X, Y, Z, RARR(0:9, -1:1), RVEC(NMAX)
      REAL * 8 DX, DFUNC
      DOUBLE PRECISION DD, DARR(3), DF2
      COMPLEX C, CARR(2), CF
      COMPLEX * 16 CC
      LOGICAL FLAG, LARR(4), LF
      LOGICAL * 1 BYTE
      CHARACTER STR, LINE * 80, WORDS(5) * 8, CF2
      CHARACTER * 20 TITLE, T2 * 4, TBL(3)
      CHARACTER * (NMAX) CN
      CHARACTER * 8, CFUNC, NAMES(2)
      DIMENSION W(5), V(2, 3)
      COMMON X, Y
      COMMON /BLK1/ Z, IARR /BLK2/ DD, DARR
      COMMON // ISHORT, /BLK3/ FLAG
      COMMON M, N // K
      EQUIVALENCE (X, W(1)), (Y, V(1, 2), RVEC(3))
      EQUIVALENCE (LINE(1:4), T2), (WORDS(2)(3:5), TBL(1))
      EXTERNAL SUB1, FUNC1
      INTRINSIC SIN, MAX
      SAVE
      SAVE X, /BLK1/
      DATA I, J / 1, 2 /, L / -3 /
      DATA (RVEC(I), I = 1, 10) / 10 * 0.0 /
      DATA ((RARR(I, J), I = 0, 9), J = -1, 1, 1) / 30 * 1.5 /
      DATA STR / 'A' /, DX / 1.0D0 /, C / (1.0, -2.0) /
      DATA LARR / 4 * .TRUE. /, CC / (0.5, 0.5) /, CN / 2HAB /
      DATA CARR / NMAX * (0.0, 1.0) /, BYTE / .FALSE. /, W(1) / +2.5 /
      DATA NAMES(1)(1:3) / 'ABC' /
      SQR(A) = A * A
      HYP(A, B) = SQRT(SQR(A) + SQR(B))
C     Assignments and expressions
      X = 1.0
      Y = -X ** 2 ** 2 + (X - 1.0) / 2.0 * Z - PI
      Z = HYP(X, Y) + SIN(X) + FUNC1(X) + DFUNC(DX) + CABS(CF(X))
      IARR(1) = MOD(IARR(2), 3) + MAX(1, 2, 3) + IFUNC(1, 2)
      IARR(2) = IENTRY(5) + ISHORT
      RARR(0, -1) = RVEC(NMAX) + DF2()
      LINE(1:10) = 'HELLO'
      LINE(11:) = LINE(:5) // TITLE(2:N) // CFUNC() // CF2(STR)
      WORDS(1)(1:2) = 'AB'
      FLAG = .NOT. (X .GT. Y) .AND. Y .LE. Z .OR. LFLAG .OR. LF(X)
      FLAG = FLAG .EQV. .FALSE. .NEQV. LARR(1)
      C = (1.0, 2.0) * C + CARR(1)
      DD = 1.0D0 + 2.5E-3 + DARR(1)
      STR = TITLE(1:1) // NAME
      ASSIGN 100 TO LAB
C     GO TO forms
      GO TO 100
  100 GOTO 110
  110 GO TO (120, 130, 140) I
  120 GO TO (130, 140), I + 1
  130 GO TO LAB
  140 GO TO LAB (150, 160)
  150 GO TO LAB, (160, 170)
C     IF forms
  160 IF (X - 1.0) 170, 180, 190
  170 IF (FLAG) X = 2.0
      IF (FLAG) GO TO 180
      IF (X .GT. Y) CALL SUB1
  180 IF (X .GT. 1.0) THEN
         Y = 1.0
      ELSE IF (X .LT. 0.0) THEN
         Y = 2.0
      ELSEIF (X .EQ. 0.0) THEN
         Y = 3.0
      ELSE
         Y = 4.0
      END IF
      IF (FLAG) THEN
         CONTINUE
      ENDIF
C     DO forms
  190 DO 200 I = 1, 10
         X = X + 1.0
  200 CONTINUE
      DO 210, J = 10, 1, -1
  210 CONTINUE
      DO K = 1, N
         Y = Y + K
      END DO
      DO WHILE (X .LT. 100.0)
         X = X * 2.0
      ENDDO
      DOWHILE (FLAG)
         FLAG = .FALSE.
      END DO
C     PAUSE and CALL
      PAUSE
      PAUSE 1
      PAUSE 'WAIT'
      CALL SUB1
      CALL SUB1 ()
      CALL SUB2 (X, Y, *300, Z, *310)
      CALL SUB3
      CALL SUB4 ()
      CALL SUB5 (1.0 + X, *300)
      CALL SUB6 ((1.0, 0.0), 'TEXT', IARR(2), FUNC1)
C     Input and output
      READ (5, *) X, Y
      READ (5, 10) (IARR(I), I = 1, N), Z
      READ (UNIT = 5, FMT = 10, END = 300, ERR = 310) X
      READ (5, *), X
      READ (5) X
      READ (5, '(A)') LINE
      READ 10, X, Y
      READ *, X
      READ 10
      IF (FLAG) READ (5, *) Y
      WRITE (6, *) 'X = ', X, (1.0, 2.0)
      WRITE (6, 10) ((RARR(I, J), I = 0, 9), J = -1, 1)
      WRITE (UNIT = 6, FMT = '(1X, A)') TITLE // 'END'
      WRITE (LINE, 20) X
      WRITE (6, 10)
      WRITE (*, *) -X, X + Y, STR
      PRINT 10, X, Y
      PRINT *, (1.0, 2.0), 'DONE'
      PRINT 10
      PRINT '(A)', TITLE
      ACCEPT 10, X
      ACCEPT *, Y
      TYPE 10, X
      TYPE *
      OPEN (UNIT = 7, FILE = 'DATA.TXT', STATUS = 'OLD', ERR = 310)
      OPEN (8, FILE = NAME, ACCESS = 'DIRECT', RECL = 80)
      CLOSE (UNIT = 7, STATUS = 'KEEP')
      CLOSE (8)
      INQUIRE (FILE = 'DATA.TXT', EXIST = FLAG)
      INQUIRE (UNIT = 7, OPENED = FLAG, NAME = LINE)
      BACKSPACE 7
      BACKSPACE (7)
      BACKSPACE (UNIT = 7, ERR = 310)
      ENDFILE 7
      ENDFILE (UNIT = 7)
      REWIND 7
      REWIND (7)
      REWIND (UNIT = 7, IOSTAT = I)
   10 FORMAT (I5, 2X, F10.2 / 3(A10), 'TEXT', 1PE12.4, 3HABC)
   20 FORMAT (1X, T10, TL2, TR3, SP, SS, BN, BZ, E12.4E2, G10.3, D15.7)
   30 FORMAT (//, A, :, L2, -2P, F8.3, $)
   40 FORMAT ()
   50 FORMAT (10X, 'IT''S', 2(I3, 1X), I5.3)
  300 STOP
  310 STOP 'FAILED'
      END
C     Functions with and without a type prefix, ENTRY, RETURN
      INTEGER FUNCTION IFUNC (K, L)
      INTEGER K, L
      IFUNC = K + L
      RETURN
      ENTRY IENTRY (K)
      IFUNC = K
      END
      REAL * 8 FUNCTION DFUNC (X)
      REAL * 8 X
      DFUNC = X
      END
      CHARACTER * 8 FUNCTION CFUNC ()
      CFUNC = 'ABCDEFGH'
      END
      CHARACTER FUNCTION CF2 (S)
      CHARACTER * (*) S
      CF2 = S(1:1)
      END
      DOUBLE PRECISION FUNCTION DF2 ()
      DF2 = 1.0D0
      END
      LOGICAL FUNCTION LF (X)
      LF = X .GT. 0.0
      END
      COMPLEX FUNCTION CF (X)
      CF = (1.0, 0.0) * X
      END
      FUNCTION FUNC1 (X)
      FUNC1 = X
      END
C     Subroutines with alternate returns and entry points
      SUBROUTINE SUB1
      IMPLICIT NONE
      RETURN
      END
      SUBROUTINE SUB2 (A, B, *, C, *)
      DIMENSION C(*)
      C(1) = A
      IF (A .GT. B) RETURN 1
      RETURN 2
      ENTRY SUB3
      ENTRY SUB4 ()
      RETURN
      ENTRY SUB5 (A, *)
      RETURN 1
      END
      SUBROUTINE SUB6 (CX, S, IA, F)
      COMPLEX CX
      CHARACTER * (*) S
      EXTERNAL F
      IA = INT(F(REAL(CX))) + LEN(S)
      END
C     Block data units, named and unnamed
      BLOCK DATA INIT
      COMMON /BLK1/ Z, IARR(10)
      INTEGER IARR
      DATA Z / 0.0 /, IARR / 10 * 1 /
      END
      BLOCK DATA
      COMMON /BLK4/ Q
      DATA Q / 1.0 /
      END
