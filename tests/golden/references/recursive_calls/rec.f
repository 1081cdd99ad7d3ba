      SUBROUTINE S (N)
      IF (N .GT. 0) CALL S (N - 1)
      END
      FUNCTION F (X)
      F = X
      IF (X .GT. 1.0) F = F(X - 1.0)
      END
      SUBROUTINE T
      EXTERNAL T
      ENTRY TE
      CALL TE
      END
      PROGRAM P
      CALL S (2)
      Y = F(2.0)
      CALL T
      END
