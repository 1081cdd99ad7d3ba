/* TOTAL is real by default typing; COUNT needs its INTEGER line. */
C     The block every unit shares.
      COMMON /BLK/ TOTAL, COUNT
      DATA TOTAL /0.0/
      INTEGER COUNT
