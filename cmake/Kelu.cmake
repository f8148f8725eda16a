# Helpers that let each folder declare its target without editing shared lists.

set(KELU_SRC_DIR ${PROJECT_SOURCE_DIR}/src)

# The folder of the test null sink's socket (tools/audio-sink.sh): short, since a socket path
# is limited to 108 bytes, and one per build folder. ./kelu reads it from build/audio-dir.
string(MD5 kelu_build_hash "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${kelu_build_hash}" 0 12 kelu_build_hash)
set(KELU_AUDIO_DIR "/tmp/kelu-audio-${kelu_build_hash}")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/audio-dir CONTENT "${KELU_AUDIO_DIR}\n")

# Adds every child folder of DIR that holds a CMakeLists.txt.
function(kelu_add_child_dirs)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# Every C++ file of the module that is not part of a QML module goes into kelu_core.
set(KELU_CORE_DIRS
    kelu_api assessments_repository prescriptions_repository
    kelu_components/state kelu_components/platform kelu_components/services
    kelu_components/persistence kelu_components/theme kelu_components/utils)

# kelu_add_qml_module(<target> URI <uri> [RECURSE] [LIBS ...] [RESOURCES ...] [SOURCES ...])
# A static QML module of every .qml, .cpp and .h in the current folder (and the SOURCES given);
# the module library links its plugin and imports it, so hosts see one library.
function(kelu_add_qml_module target)
    file(GLOB qml_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.qml)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp *.h)
    cmake_parse_arguments(ARG "RECURSE" "URI" "LIBS;RESOURCES;SOURCES" ${ARGN})
    if(ARG_RECURSE)
        file(GLOB_RECURSE qml_files RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS *.qml)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    endif()
    list(APPEND sources ${ARG_SOURCES})
    string(REPLACE "." "/" uri_path ${ARG_URI})
    # Type information for qmllint: Qt Quick's value types, and the shared components.
    set(deps "")
    if(NOT ARG_URI STREQUAL "Kelu.Components")
        set(deps Kelu.Components)
    endif()
    qt_add_library(${target} STATIC)
    qt_add_qml_module(${target}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
        # The compiler sees the other QML modules of the build, so bindings that use their types
        # are compiled to C++ too, not left to the interpreter.
        IMPORT_PATH ${CMAKE_BINARY_DIR}/qml
        QML_FILES ${qml_files}
        SOURCES ${sources}
        RESOURCES ${ARG_RESOURCES}
        DEPENDENCIES QtQuick ${deps}
    )
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${KELU_SRC_DIR}>
                                                $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>)
    # The generated type registrations include headers by bare file name.
    foreach(source IN LISTS sources)
        get_filename_component(dir ${source} DIRECTORY)
        target_include_directories(${target} PRIVATE ${dir})
    endforeach()
    target_link_libraries(${target} PUBLIC Qt6::Quick Qt6::Qml ${ARG_LIBS})
    string(REPLACE "." "_" plugin_class ${ARG_URI})
    set_property(GLOBAL APPEND PROPERTY KELU_QML_PLUGINS "${target}plugin")
    set_property(GLOBAL APPEND PROPERTY KELU_QML_BACKING "${target}")
    set_property(GLOBAL APPEND PROPERTY KELU_QML_PLUGIN_CLASSES "${plugin_class}Plugin")
endfunction()

# kelu_add_test(<name> SOURCES ... [LIBS ...] [GUI])
# A GoogleTest executable; GUI tests get a QGuiApplication (they run under Xvfb) and the test
# null sink as their audio device.
function(kelu_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_GUI)
        target_link_libraries(${name} PRIVATE kelu_test_main_gui)
    else()
        target_link_libraries(${name} PRIVATE kelu_test_main_core)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Tests of the plain C++ core (no window, no QML module) carry the label "core", so a
    # short stage can build them alone (target kelu_core_checks) and run them (ctest -L core).
    set(labels ${ARG_LABELS})
    set(core ON)
    if(ARG_GUI)
        set(core OFF)
    endif()
    foreach(lib IN LISTS ARG_LIBS)
        if(NOT lib MATCHES "^(kelu_core|kelu_test_support|kelu_sandbox|Qt6::Core|Qt6::Network|Qt6::Test)$")
            set(core OFF)
        endif()
    endforeach()
    if(core)
        list(APPEND labels core)
        set_property(GLOBAL APPEND PROPERTY KELU_CORE_CHECKS ${name})
    endif()
    # An empty LABELS value would take the next property's name as its label.
    set(properties "")
    if(labels)
        list(APPEND properties LABELS "${labels}")
    endif()
    if(ARG_GUI)
        list(APPEND properties ENVIRONMENT "PULSE_SERVER=unix:${KELU_AUDIO_DIR}/native"
                               FIXTURES_REQUIRED audio_sink)
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                         PROPERTIES ${properties})
endfunction()

# Called once at the end of the top-level list: imports every QML module from the shell, so
# both kelu_module and kelu_module_internal carry them.
function(kelu_finish_module)
    get_property(plugins GLOBAL PROPERTY KELU_QML_PLUGINS)
    get_property(classes GLOBAL PROPERTY KELU_QML_PLUGIN_CLASSES)
    set(lines "// Generated: imports every static QML module of the module library.\n")
    string(APPEND lines "#include <QtQml/qqmlextensionplugin.h>\n")
    foreach(class IN LISTS classes)
        string(APPEND lines "Q_IMPORT_QML_PLUGIN(${class})\n")
    endforeach()
    string(APPEND lines "namespace kelu { void importQmlPlugins() {} }\n")
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/KeluQmlPlugins.cpp CONTENT "${lines}")
    target_sources(kelu_shell PRIVATE ${CMAKE_BINARY_DIR}/generated/KeluQmlPlugins.cpp)
    target_link_libraries(kelu_shell PUBLIC ${plugins})
    # Every object of the QML modules, so the shared library holds all of the module's types.
    get_property(backing GLOBAL PROPERTY KELU_QML_BACKING)
    foreach(target IN LISTS backing)
        target_sources(kelu_module PRIVATE $<TARGET_OBJECTS:${target}>)
    endforeach()
endfunction()
