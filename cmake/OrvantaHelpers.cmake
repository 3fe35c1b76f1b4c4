# Helpers shared by every folder of the build.

# A subsystem library: one per folder, static, linked by the deliverables and
# by the tests.
function(orvanta_add_library target)
  add_library(${target} STATIC ${ARGN})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden)
endfunction()

# A run-time plug-in of the kind KIND (DeviceInterface, geoservices): a module
# library placed in <build>/plugins/KIND where the program looks for it.
function(orvanta_add_plugin target kind)
  add_library(${target} MODULE ${ARGN})
  set_target_properties(${target} PROPERTIES
    PREFIX "lib"
    LIBRARY_OUTPUT_DIRECTORY ${ORVANTA_PLUGIN_ROOT}/${kind}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
