      GO TO 10
