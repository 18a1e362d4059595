# A folder's CMakeLists.txt says only which target its own files belong to; parents find their folders by themselves.

# Adds the named folders, or with no name every folder here, as far as they have a CMakeLists.txt.
function(vyr_add_folders)
    set(patterns ${ARGN})
    if(NOT patterns)
        set(patterns *)
    endif()
    list(TRANSFORM patterns APPEND /CMakeLists.txt)
    file(GLOB lists CONFIGURE_DEPENDS ${patterns})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Gives this folder's sources to a target, and goes on into its subfolders.
function(vyr_folder_sources target)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    target_sources(${target} PRIVATE ${sources})
    vyr_add_folders()
endfunction()

function(vyr_library_sources)
    vyr_folder_sources(VYRDialogObjects)
endfunction()

function(vyr_platform_sources)
    vyr_folder_sources(VYRPlatform)
endfunction()
