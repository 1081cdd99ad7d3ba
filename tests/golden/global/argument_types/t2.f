      PROGRAM CALLS
      DOUBLE PRECISION DD
      COMPLEX CC
      REAL ARR(10)
      DD = 1.0D0
      CC = (1.0, 2.0)
      ARR(1) = 0.0
      CALL FIVE(1.0, DD, CC, 2, 3, 4)
      CALL HOLL(4HABCD, 4HEFGH, 4HIJKL)
      CALL FDUMMY(ARR, 1)
      CALL TWOARG(1.0)
      END
