C     Expressions and assignments whose types disagree, integer
C     quotients that lose their fraction, statement functions and
C     intrinsic functions called the wrong way.
      SUBROUTINE TYPING (I, J, X, L)
      LOGICAL L
      DOUBLE PRECISION D
      AREA(R) = 3.14159 * R ** 2
C     An integer quotient converted to real, then truncation
      X = I / J * 2.0
      D = X * 2.0D0
      I = D
C     A logical added to an integer, and a nonstandard comparison
      X = I + L
      IF (L .EQ. .TRUE.) X = 0.0
C     Wrong number and type of arguments
      X = AREA(1.0, 2.0) + AREA(I)
      X = SQRT(I) + MAX(1, 2.0)
      END
      FUNCTION F (A)
C     The result is never set
      IF (A .GT. 0.0) RETURN
      END
