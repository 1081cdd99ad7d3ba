/* Closes a conditional that was never opened in this text. */
C     an #endif of no #if
#endif
