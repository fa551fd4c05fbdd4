# quorrin_embed_files(TARGET NAMESPACE FILES...): a static library holding
# each file's bytes as a constant array, found by the file's name through
# the function declared in assets/embedded_files.h. Plain C++ arrays, so
# every compiler and platform builds it the same way.
function(quorrin_embed_files target)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_data.cc)
  add_custom_command(
    OUTPUT ${generated}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${generated} "-DFILES=${ARGN}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    DEPENDS ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    COMMENT "Embedding ${target}"
    VERBATIM)
  add_library(${target} STATIC ${generated})
  target_link_libraries(${target} PUBLIC quorrin_options)
endfunction()
