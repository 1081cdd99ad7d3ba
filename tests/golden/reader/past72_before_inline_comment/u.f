      PROGRAM P
      CONTINUE                                                          Y
      STOP ! x
      END
