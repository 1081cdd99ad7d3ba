      SUBROUTINE DECL(P, Q)
      EXTERNAL EXTSUB, EXTFUN, EXTNOT
      INTEGER Q
      STF(Y) = Y + 1.0
      UNUSED(Y) = Y
      R = SQRT(P) + EXTFUN(Q) + STF(1.0)
      CALL EXTSUB(R)
      CALL UNDECL(R)
      END
