/* Library version; the build reads it for the shared object's SONAME. */
#ifndef QV_YUV_VERSION_H_
#define QV_YUV_VERSION_H_

#define QV_YUV_VERSION_MAJOR 0
#define QV_YUV_VERSION_MINOR 1
#define QV_YUV_VERSION_PATCH 0

#endif
