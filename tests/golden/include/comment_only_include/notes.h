/* A lone comment line, so including it adds no statement. */
C     nothing but notes
