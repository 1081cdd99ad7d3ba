      PROGRAM MAIN
      EXTERNAL G
      Y = F(G)
      CALL QUAD(G, A, B)
      CALL INTEG(G, C)
      CALL TYPED(P, Q)
      PRINT *, Y, A, B, C, P, Q
      END
      SUBROUTINE TYPED(A, B)
      INTEGER K
      EXTERNAL K
      CALL QUAD(K, A, B)
      END
