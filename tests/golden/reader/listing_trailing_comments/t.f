      PROGRAM P
      X =                                                               1
     0Y = X
      END
C first trailing comment

C last comment
