      PROGRAM USER
      EXTERNAL FCN, ONLYEX
      REAL V
      CALL SOLVE(FCN, 1.5, V)
      CALL SOLVE(FCN, V, V)
      PRINT *, V, FCN(V)
      END
      SUBROUTINE AGAIN(G)
      EXTERNAL G
      REAL W(5)
      W(1) = 1.0
      CALL SOLVE(G, W(2), W)
      END
