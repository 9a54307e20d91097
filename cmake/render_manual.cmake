# Renders the manual page as plain text, for a platform without man.
#   cmake -DGROFF=path -DIN=page -DOUT=text -P render_manual.cmake
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${IN} OUTPUT_FILE ${OUT}
    COMMAND_ERROR_IS_FATAL ANY)
