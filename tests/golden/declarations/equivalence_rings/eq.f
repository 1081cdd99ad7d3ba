      SUBROUTINE R1
      EQUIVALENCE (A, B), (C, D), (B, C), (D, A)
      Y = D
      END
      SUBROUTINE R2
      EQUIVALENCE (D, C), (B, A), (C, B)
      A = 1.0
      END
      SUBROUTINE R3
      COMMON /K/ P
      EQUIVALENCE (P, Q), (Q, R)
      Q = 1.0
      S = 2.0
      END
      SUBROUTINE R4
      EQUIVALENCE (U, V), (V, W)
      COMMON /K/ W
      T = V
      END
