      PROGRAM MAIN
      EXTERNAL G
      CALL QUAD(G)
      CALL OTHER
      CALL THIRD
      END
      SUBROUTINE OTHER
      REAL G
      X = G(1.0)
      PRINT *, X
      END
      SUBROUTINE THIRD
      INTEGER G
      K = G(2)
      PRINT *, K
      END
