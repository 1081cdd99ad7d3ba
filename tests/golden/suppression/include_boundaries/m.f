      PROGRAM M
C lintaro: ignore T003
      INCLUDE 'tail.inc'
      INTEGER J
      REAL X
      X = 'A' + 1
      END
