# Under an emulator (the armhf build run by qemu) every suite runs several times slower than
# natively: each test gets the soak's time limit.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  get_property(emulatedTests DIRECTORY PROPERTY TESTS)
  set_tests_properties(${emulatedTests} PROPERTIES TIMEOUT 1800)
endif()
