# 32-bit ARMv7-A, hard float, with Debian's arm-linux-gnueabihf cross compiler. Test programs
# run through qemu-arm, by default on an emulated core without NEON, so that an instruction
# beyond the baseline fails the run.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

set(QV_YUV_ARM_SYSROOT "/usr/arm-linux-gnueabihf" CACHE PATH "Target libraries for the emulator")
set(CMAKE_FIND_ROOT_PATH "${QV_YUV_ARM_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The baseline: VFPv3-D16, Thumb-2, no NEON; the library adds its NEON kernel set itself.
set(CMAKE_C_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb")
set(CMAKE_CXX_FLAGS_INIT "-march=armv7-a -mfpu=vfpv3-d16 -mfloat-abi=hard -mthumb")
# Test programs run on an emulated core without NEON unless QV_YUV_QEMU_CPU names another
# (tools/test.sh runs the suite again on cortex-a15, where the NEON set is chosen).
set(CMAKE_CROSSCOMPILING_EMULATOR sh -c
    "exec qemu-arm -cpu \"\${QV_YUV_QEMU_CPU:-cortex-r5f}\" -L \"$0\" \"$@\""
    "${QV_YUV_ARM_SYSROOT}")
