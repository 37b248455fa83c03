# Links every built data file of SOURCE (the packs, the tables, the maps, the
# sounds, the library pack) into TARGET, replacing older links.
file(MAKE_DIRECTORY "${TARGET}")
file(GLOB files "${SOURCE}/*.dat" "${SOURCE}/*.ogg" "${SOURCE}/*.bytes")
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME)
  file(REMOVE "${TARGET}/${name}")
  file(CREATE_LINK "${file}" "${TARGET}/${name}" SYMBOLIC)
endforeach()
