# Links the built data of SOURCE under the asset root ROOT, replacing older
# links: the packaged files (the packs, the tables, the maps, the library
# pack, the translator's separator list) in ROOT/Data, where the archive
# reader looks ("Data/<name>"), and the sounds sound_NN.ogg at ROOT itself,
# where the sound pack's list names them (the audio engine finds a clip by
# its name under the asset root).
file(MAKE_DIRECTORY "${ROOT}/Data")
file(GLOB packaged "${SOURCE}/*.dat" "${SOURCE}/*.bytes" "${SOURCE}/*.txt")
file(GLOB sounds "${SOURCE}/*.ogg")
foreach(file IN LISTS packaged)
  get_filename_component(name "${file}" NAME)
  file(REMOVE "${ROOT}/Data/${name}")
  file(CREATE_LINK "${file}" "${ROOT}/Data/${name}" SYMBOLIC)
endforeach()
foreach(file IN LISTS sounds)
  get_filename_component(name "${file}" NAME)
  file(REMOVE "${ROOT}/${name}" "${ROOT}/Data/${name}")
  file(CREATE_LINK "${file}" "${ROOT}/${name}" SYMBOLIC)
endforeach()
