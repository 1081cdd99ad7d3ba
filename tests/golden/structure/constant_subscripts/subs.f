      SUBROUTINE SUBS(B, N, C, D, F, T, U)
      INTEGER N, I, J, K, BIG
      PARAMETER (K = 12, BIG = 70000)
      REAL A(10), B(N), C(*), D(0:4, 3), E(-2:2), F(1), W(BIG)
      REAL G(K - 2)
      CHARACTER*8 S, T*4, U*(*)
      CHARACTER V(3)*5
      A(11) = 1.0
      A(0) = 1.0
      A(K) = 2.0
      A(2*5) = 3.0
      A(2*6) = 3.0
      G(K - 1) = 1.0
      B(100) = 1.0
      C(100) = 1.0
      F(2) = 1.0
      W(5000) = 1.0
      W(BIG + 1) = 1.0
      D(5, 3) = 1.0
      D(4, 4) = 1.0
      E(-3) = A(10) + A(1) + E(-2)
      DO 10 I = 1, 10
         A(I) = A(I + 1) + A(I - 1)
         D(I - 1, 1) = 0.0
   10 CONTINUE
      DO 20 I = 10, 1, -3
         A(I) = 0.0
         A(I + 2) = 0.0
   20 CONTINUE
      DO 30 I = 1, N
         A(I + 1) = 0.0
   30 CONTINUE
      DO 40 J = 1, 0
         A(J + 50) = 0.0
   40 CONTINUE
      DO 50 I = 1, 20
         IF (I .GT. 10) GO TO 50
         A(I) = 0.0
   50 CONTINUE
      S(1:9) = 'X'
      S(0:2) = T(1:5)
      S(2:8) = U(1:100)
      V(2)(1:6) = 'X'
      PRINT *, S(9:), V(4), S(:8), W(1), G(1)
      END
