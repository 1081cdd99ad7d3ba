C     listing test
      PROGRAM P
      CONTINUE ! note
	CONTINUE
      CONTINUE                                                          XX
      STOP
      END
