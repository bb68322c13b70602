# Turns one SQL text file into a C++ source defining it as a string constant.
file(READ ${IN} text)
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\nnamespace tallyqs {\nextern const char ${NAME}[];\nconst char ${NAME}[] = R\"kvsql(${text})kvsql\";\n}\n")
