      PROGRAM P
      STOP                                                              Y
      CONTINUE ! x
      END
