      PROGRAM BAD
C lintaro: ignore
C lintaro: ignore X99, T003
C lintaro: skip T003
c LINTARO: IGNORE t012 because it is fine
! lintaro: ignore-file U,,
C see lintaro: notes, not a directive
C lintaro:
      INTEGER K
      REAL X
      X = 1.5
      K = X
      END
