      INTEGER I
      INCLUDE 'decl.h'
      GO TO 10
      INCLUDE 'note.h'
      I = 1
   10 CONTINUE
      INCLUDE 'end.h'
      IMPLICIT REAL (A-H)
      J = 2
      END
