# Writes a C++ source that holds a text file as one string:
# cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=identifier -P embed-text.cmake
# The text is a raw string literal, so it needs no escaping; a text that
# holds the literal's closing delimiter is refused.
file(READ ${INPUT} text)
string(FIND "${text}" ")embedded_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the closing delimiter of the embedded text")
endif()
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; edit that file instead.\n"
     "extern const char ${NAME}[];\n"
     "const char ${NAME}[] = R\"embedded_text(${text})embedded_text\";\n")
