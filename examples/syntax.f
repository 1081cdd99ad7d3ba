C     A program with syntax errors. Each bad statement is reported once
C     and skipped; the statements after it are checked as usual.
      PROGRAM SYNTAX
      REAL A, B, X
      A = 1.0
      B = 2.0
C     A sign may only open an expression: write A * (-B)
      X = A * -B
C     Relational operators do not chain
      IF (A .LT. B .LT. X) X = 0.0
C     One closing parenthesis too many
      X = (A + B))
      PRINT *, X
      END
