# corvantes_ui: the UI kit, the router and every screen. libApp.so: the entry and the root view.
corvantes_collect_sources(UI_SOURCES framework/ui framework/routing config features/shared/widgets)
file(GLOB_RECURSE FEATURE_UI_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/features/*/presentation/screens/*.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/features/*/presentation/screens/*.h"
  "${CMAKE_CURRENT_SOURCE_DIR}/features/*/presentation/widgets/*.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/features/*/presentation/widgets/*.h")
add_library(corvantes_ui STATIC ${UI_SOURCES} ${FEATURE_UI_SOURCES})
target_link_libraries(corvantes_ui PUBLIC corvantes_core Qt6::Gui Qt6::Widgets)
corvantes_warnings(corvantes_ui)

# Pictures are served from ":/assets/images/<name>.png"; for a static library Qt links the
# resources through an object library, so every program that links corvantes_ui has them.
file(GLOB ASSET_FILES CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" assets/images/*.png)
if(ASSET_FILES)
  qt_add_resources(corvantes_ui corvantes_assets PREFIX "/" FILES ${ASSET_FILES})
endif()

if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/main.cpp")
  add_library(App SHARED main.cpp my_app.cpp my_app.h)
  target_link_libraries(App PRIVATE corvantes_ui)
  corvantes_warnings(App)
  install(TARGETS App LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
endif()
