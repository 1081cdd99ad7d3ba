/* Holds a comment line only, so the including source gains no statement. */
C     only a comment
