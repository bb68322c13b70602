# Turns one form resource into a C++ source that registers its text.
file(READ ${IN} text)
set(delim "kvdfm")
file(WRITE ${OUT} "// Generated from ${IN}; do not edit.\n#include \"platform/classes/form_resources.h\"\nnamespace {\nconst bool registered = RegisterFormResource(\"${CLS}\", R\"${delim}(${text})${delim}\");\n}\n")
