# The date of the sources, for the package's changelog and the AppStream
# release: SOURCE_DATE_EPOCH when the builder sets it, else the last commit's,
# else now, so that packing the same sources again gives the same files.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(commit_time)
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
# string(TIMESTAMP) reads SOURCE_DATE_EPOCH.
string(TIMESTAMP QUORRIN_SOURCE_DAY "%Y-%m-%d" UTC)
string(TIMESTAMP QUORRIN_SOURCE_TIME_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
