      PROGRAM ZBAD
      COMPLEX*16 Z
      COMPLEX C
      DOUBLE PRECISION D
      Z = (1.0D0, 1.0D0)
      C = (1.0, 1.0)
      D = 1.0D0
      Z = DCMPLX(D, D, D) + DCMPLX(.TRUE.) + DCMPLX()
      Z = DCONJG(C) + DCONJG(Z, Z)
      D = DIMAG(D) + DREAL(C) + DIMAG()
      D = ZABS(C) + CDABS(Z, Z)
      Z = ZSQRT(D) + CDSQRT(Z, Z) + ZEXP(C) + CDEXP()
      Z = ZLOG(1) + CDLOG(Z, C)
      Z = ZSIN('A') + CDSIN(Z, Z) + ZCOS(D) + CDCOS()
      D = ABS(Z, Z) + AIMAG(D) + REAL(Z, Z) + INT(Z) + MAX(Z, Z)
      CALL DCONJG(Z)
      PRINT *, Z, C, D
      END
