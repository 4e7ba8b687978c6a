# Each folder names its own sources: a folder's CMakeLists.txt calls one of the
# functions below, which take the .cpp files of the folder and of its
# subfolders, except those under a subfolder with a CMakeLists.txt of its own;
# such subfolders are added as subdirectories, so that they name their own.

# The folder's own sources (absolute paths) and its subfolders that name theirs.
function(korvane_folder_files sources_var subfolders_var)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  # The outermost subfolders with a list of their own: a deeper one is theirs to add.
  list(SORT lists)
  set(subfolders)
  foreach(list_file ${lists})
    get_filename_component(folder ${list_file} DIRECTORY)
    set(nested FALSE)
    foreach(outer ${subfolders})
      string(FIND "${folder}/" "${outer}/" at)
      if(at EQUAL 0)
        set(nested TRUE)
      endif()
    endforeach()
    if(NOT nested)
      list(APPEND subfolders ${folder})
    endif()
  endforeach()
  set(sources)
  foreach(file ${files})
    set(own TRUE)
    foreach(folder ${subfolders})
      string(FIND "${file}" "${folder}/" at)
      if(at EQUAL 0)
        set(own FALSE)
      endif()
    endforeach()
    if(own)
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endif()
  endforeach()
  list(SORT sources)
  set(${sources_var} ${sources} PARENT_SCOPE)
  set(${subfolders_var} ${subfolders} PARENT_SCOPE)
endfunction()

# korvane_add_folder(TARGET [EXCLUDE file...]): the folder's sources go to the
# library or executable TARGET (main.cpp files and those EXCLUDEd stay out: the
# folder's list places them), and its subfolders with lists are added.
function(korvane_add_folder target)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  korvane_folder_files(sources subfolders)
  foreach(file ${sources})
    get_filename_component(name ${file} NAME)
    if(name STREQUAL "main.cpp" OR name IN_LIST ARG_EXCLUDE)
      list(REMOVE_ITEM sources ${file})
    endif()
  endforeach()
  if(sources)
    target_sources(${target} PRIVATE ${sources})
  endif()
  foreach(folder ${subfolders})
    add_subdirectory(${folder})
  endforeach()
endfunction()

# korvane_add_test_folder(TARGET [NET NET_TARGET] [EXCLUDE file...]): the
# folder's tests go to TARGET; with NET, files named *NetTest.cpp (sockets or
# threads) go to NET_TARGET instead.
function(korvane_add_test_folder target)
  cmake_parse_arguments(ARG "" "NET" "EXCLUDE" ${ARGN})
  korvane_folder_files(sources subfolders)
  foreach(file ${sources})
    get_filename_component(name ${file} NAME)
    if(name IN_LIST ARG_EXCLUDE)
      continue()
    elseif(ARG_NET AND name MATCHES "NetTest\\.cpp$")
      target_sources(${ARG_NET} PRIVATE ${file})
    else()
      target_sources(${target} PRIVATE ${file})
    endif()
  endforeach()
  foreach(folder ${subfolders})
    add_subdirectory(${folder})
  endforeach()
endfunction()

# korvane_batches(TARGET SIZE): the target's sources compile in unity batches of
# SIZE files (one compiler start and one parse of the shared headers a batch),
# unless KORVANE_UNITY is off.
function(korvane_batches target size)
  if(KORVANE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  endif()
endfunction()

# korvane_alone(TARGET file...): these sources of TARGET compile on their own,
# outside its batches (the caller says why in a comment).
function(korvane_alone target)
  set(files)
  foreach(file ${ARGN})
    list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
