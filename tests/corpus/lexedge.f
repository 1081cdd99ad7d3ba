C     LEXEDGE -- LEXICAL CORNERS OF FIXED-FORM SOURCE THAT REAL CODES
C     DEPEND ON: DOTS BETWEEN NUMBERS AND OPERATORS, EXPONENTS, BLANKS
C     INSIDE CONSTANTS, HOLLERITH AND APOSTROPHE TEXT HOLDING SPECIAL
C     CHARACTERS, AND OPERATOR PRECEDENCE.
C
      PROGRAM LEXEDG
      INTEGER I, J, K, N, IH(4)
      REAL X, Y, Z, A, B, C, R(3)
      DOUBLE PRECISION D, E
      LOGICAL L1, L2, L3
      CHARACTER*20 S, T
      COMPLEX CZ
      DATA IH / 4HA!B , 4H'Q' , 4H(*) , 4H/,;: /
      DATA R / 1., .5, 5.E-1 /
      I = 1
      J = 2
      X = 1.
      Y = .25
C     A DOT AFTER DIGITS: DECIMAL POINT OR START OF AN OPERATOR
      IF (I.EQ.1.AND.J.EQ.2) K = 1
      IF (X.EQ.1..AND.Y.LT.1.) K = 2
      IF (X .GT. 1.E5 .OR. Y .LT. 1.D0) K = 3
      IF (1.EQ.I .OR. 2.NE.J) K = 4
      L1 = X.GE.1.0.EQV..TRUE.
      L2 = .NOT.L1.OR.I.LE.J
      L3 = 3.LT.J.AND..NOT.L2
C     EXPONENTS IN ALL FORMS
      Z = 1.0E10 + 1.0E+10 + 1.0E-10 + 1.E1 + .1E1 + 1E1 + 12E-1
      D = 1.0D0 + 1.D0 + .5D-3 + 1D2 + 2.5D+1
      E = 1.5 E3
C     BLANKS INSIDE NUMBERS AND NAMES OF CONSTANTS
      N = 1 234
      Z = 3.141 592 65
      D = 2.718 281 828 D0
C     PRECEDENCE: UNARY MINUS, POWER, CONCATENATION
      A = -X ** 2
      B = X ** Y ** 2.0
      C = -A + B * (-X) - (-Y) ** 2 / 4.0
      A = 2.0 ** (-1) + X ** (-J) - 2 ** J ** 2
      B = (A + B) * (A - B) / (C * C + 1.0) ** 0.5
      K = I / J * J + MOD(I, J) - (-I) / 2
      S = 'AB' // 'CD' // 'EF'
      T = S(1:2) // S(5:) // 'X'
      L1 = S // 'G' .EQ. T
C     TEXT CONTAINING CHARACTERS THAT MEAN SOMETHING OUTSIDE STRINGS
      S = 'A!B ''C'' D;E'
      T = '!'
      S = 'C IN COLUMN'
      T = '   '' '
      WRITE (6, 100) S, T
      WRITE (6, 101)
      WRITE (6, 102) IH
C     COMPLEX CONSTANTS NEXT TO PARENTHESISED EXPRESSIONS
      CZ = (1.0, -2.0)
      CZ = CZ * (0.0, 1.0) + (X - 1.0) * 0.0
      CZ = (2.0, 0.0) * CZ
      X = REAL((1.5, 2.5)) + AIMAG(CZ)
      Y = (X + 1.0) * (Y - 1.0)
      CZ = CMPLX((X), (Y))
      IF ((1.0, 0.0) .EQ. CZ) GO TO 10
   10 CONTINUE
      STOP
  100 FORMAT (1X, A, '!', A)
  101 FORMAT (1X, 'HOLLERITH HOLDING QUOTES: ', 6HIT'S A, 3H!!!)
  102 FORMAT (1X, 4A4)
      END
