/* Preloaded into the game, numbers each call that changes a file under one folder (a write, a sync, a truncation, a
 * rename, a removal, a copy) and SIGKILLs the process just before the call with a chosen number, so that a sweep can
 * cut a scripted run at every change it makes to the disk. The database library's own file layer calls these through
 * the dynamic linker too, so its writes and syncs are counted with the rest.
 *
 *   KILL_AT_FOLDER  the folder whose files count, as an absolute path without links
 *   KILL_AT_LOG     a file that gets a line for each counted call: "main 12 pwrite64 /path 1024@4096"
 *   KILL_AT_CALL    "main:N" or "other:N": the Nth call of the main thread, or of the other threads together, is not
 *                   made; its line is written with "kill " before it, and the process gets SIGKILL. Unset: only counts.
 *   KILL_AT_FULL    while this file exists, a call that would make a file under the folder larger fails with ENOSPC,
 *                   as on a full disk
 *
 * The main thread's calls follow the script, and the others' follow the clock, so each is numbered on its own. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static char folder[PATH_MAX];
static size_t folder_length;
static char full_flag[PATH_MAX];
static int log_file = -1;
static atomic_long counted[2];
static int kill_role = -1;
static long kill_number;

static ssize_t (*real_write)(int, const void*, size_t);

/* Written through a pointer to data, as the loader answers with one. */
static void* real(const char* name) {
    return dlsym(RTLD_NEXT, name);
}

__attribute__((constructor)) static void start(void) {
    *(void**)&real_write = real("write");
    const char* chosen = getenv("KILL_AT_FOLDER");
    if (!chosen || strlen(chosen) >= sizeof folder) return;
    strcpy(folder, chosen);
    folder_length = strlen(folder);
    const char* full = getenv("KILL_AT_FULL");
    if (full && strlen(full) < sizeof full_flag) strcpy(full_flag, full);
    const char* log = getenv("KILL_AT_LOG");
    if (log) log_file = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const char* call = getenv("KILL_AT_CALL");
    if (call) {
        if (strncmp(call, "main:", 5) == 0) kill_role = 0;
        if (strncmp(call, "other:", 6) == 0) kill_role = 1;
        if (kill_role >= 0) kill_number = atol(strchr(call, ':') + 1);
    }
}

static int is_inside(const char* path) {
    return folder_length > 0 && strncmp(path, folder, folder_length) == 0 &&
           (path[folder_length] == '/' || path[folder_length] == '\0');
}

/* Where `name` leads from `directory`, without resolving links: the game names its files by absolute paths, most of
 * them through the handle of the data folder that it holds, "/proc/self/fd/N/...", which is named by where it leads. */
static void path_at(int directory, const char* name, char* path) {
    path[0] = '\0';
    if (!name) return;
    static const char handles[] = "/proc/self/fd/";
    if (strncmp(name, handles, sizeof handles - 1) == 0) {
        char* rest = NULL;
        const long held = strtol(name + sizeof handles - 1, &rest, 10);
        if (rest != name + sizeof handles - 1 && (*rest == '/' || *rest == '\0') && held >= 0 && held <= INT_MAX) {
            path_at((int)held, *rest == '/' ? rest + 1 : ".", path);
            return;
        }
    }
    if (name[0] == '/') {
        snprintf(path, PATH_MAX, "%s", name);
        return;
    }
    char base[PATH_MAX] = "";
    if (directory == AT_FDCWD) {
        if (!getcwd(base, sizeof base)) return;
    } else {
        char link[64];
        snprintf(link, sizeof link, "/proc/self/fd/%d", directory);
        const ssize_t length = readlink(link, base, sizeof base - 1);
        if (length < 0) return;
        base[length] = '\0';
    }
    snprintf(path, PATH_MAX, "%s/%s", base, name);
}

static void path_of(int file, char* path) {
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", file);
    const ssize_t length = readlink(link, path, PATH_MAX - 1);
    path[length < 0 ? 0 : length] = '\0';
}

/* Counts a call that changes `path` (or `other`, for a rename), logs it, and ends the process at the chosen one. */
static void count(const char* call, const char* path, const char* other, long long bytes, long long offset) {
    if (!is_inside(path) && !(other && is_inside(other))) return;
    const int role = syscall(SYS_gettid) == getpid() ? 0 : 1;
    const long number = atomic_fetch_add(&counted[role], 1) + 1;
    const int killing = role == kill_role && number == kill_number;
    char line[3 * PATH_MAX];
    int length = snprintf(line, sizeof line, "%s%s %ld %s %s", killing ? "kill " : "", role == 0 ? "main" : "other",
                          number, call, path);
    if (other) length += snprintf(line + length, sizeof line - length, " %s", other);
    if (bytes >= 0) length += snprintf(line + length, sizeof line - length, " %lld@%lld", bytes, offset);
    if (length >= (int)sizeof line - 1) length = sizeof line - 2;
    line[length++] = '\n';
    if (log_file >= 0) real_write(log_file, line, length);
    if (killing) kill(getpid(), SIGKILL);
}

/* On a full disk a file may be written in place but not made longer. */
static int is_growing(int file, long long end) {
    if (!full_flag[0] || access(full_flag, F_OK) != 0) return 0;
    struct stat status;
    return fstat(file, &status) == 0 && end > status.st_size;
}

static long long position(int file) {
    const int flags = fcntl(file, F_GETFL);
    struct stat status;
    if (flags >= 0 && (flags & O_APPEND)) return fstat(file, &status) == 0 ? status.st_size : 0;
    return lseek(file, 0, SEEK_CUR);
}

enum { HERE = -1, NO_SIZE = -1 };

/* Counts a change to an open file of `bytes` at `offset` (HERE: where the file stands), or one to the size `end`, and
 * answers whether a full disk refuses it. */
static int changes(const char* call, int file, long long bytes, long long offset, long long end) {
    char path[PATH_MAX];
    path_of(file, path);
    if (!is_inside(path)) return 0;
    if (bytes >= 0 && offset == HERE) offset = position(file);
    count(call, path, NULL, bytes, offset);
    if (bytes >= 0) end = offset + bytes;
    return end >= 0 && is_growing(file, end);
}

#define REFUSED(result) \
    do {                \
        errno = ENOSPC; \
        return result;  \
    } while (0)

ssize_t write(int file, const void* data, size_t size) {
    if (file > 2 && changes("write", file, (long long)size, HERE, NO_SIZE)) REFUSED(-1);
    return real_write(file, data, size);
}

ssize_t writev(int file, const struct iovec* parts, int count_of_parts) {
    static ssize_t (*next)(int, const struct iovec*, int);
    if (!next) *(void**)&next = real("writev");
    long long size = 0;
    for (int at = 0; at < count_of_parts; ++at) size += (long long)parts[at].iov_len;
    if (file > 2 && changes("writev", file, size, HERE, NO_SIZE)) REFUSED(-1);
    return next(file, parts, count_of_parts);
}

ssize_t pwrite(int file, const void* data, size_t size, off_t offset) {
    static ssize_t (*next)(int, const void*, size_t, off_t);
    if (!next) *(void**)&next = real("pwrite");
    if (changes("pwrite", file, (long long)size, offset, NO_SIZE)) REFUSED(-1);
    return next(file, data, size, offset);
}

ssize_t pwrite64(int file, const void* data, size_t size, off64_t offset) {
    static ssize_t (*next)(int, const void*, size_t, off64_t);
    if (!next) *(void**)&next = real("pwrite64");
    if (changes("pwrite64", file, (long long)size, offset, NO_SIZE)) REFUSED(-1);
    return next(file, data, size, offset);
}

int fsync(int file) {
    static int (*next)(int);
    if (!next) *(void**)&next = real("fsync");
    changes("fsync", file, NO_SIZE, 0, NO_SIZE);
    return next(file);
}

int fdatasync(int file) {
    static int (*next)(int);
    if (!next) *(void**)&next = real("fdatasync");
    changes("fdatasync", file, NO_SIZE, 0, NO_SIZE);
    return next(file);
}

int ftruncate(int file, off_t size) {
    static int (*next)(int, off_t);
    if (!next) *(void**)&next = real("ftruncate");
    if (changes("ftruncate", file, NO_SIZE, 0, size)) REFUSED(-1);
    return next(file, size);
}

int ftruncate64(int file, off64_t size) {
    static int (*next)(int, off64_t);
    if (!next) *(void**)&next = real("ftruncate64");
    if (changes("ftruncate64", file, NO_SIZE, 0, size)) REFUSED(-1);
    return next(file, size);
}

int truncate(const char* name, off_t size) {
    static int (*next)(const char*, off_t);
    if (!next) *(void**)&next = real("truncate");
    char path[PATH_MAX];
    path_at(AT_FDCWD, name, path);
    count("truncate", path, NULL, -1, 0);
    return next(name, size);
}

int rename(const char* from, const char* to) {
    static int (*next)(const char*, const char*);
    if (!next) *(void**)&next = real("rename");
    char source[PATH_MAX], target[PATH_MAX];
    path_at(AT_FDCWD, from, source);
    path_at(AT_FDCWD, to, target);
    count("rename", source, target, -1, 0);
    return next(from, to);
}

int renameat(int from_folder, const char* from, int to_folder, const char* to) {
    static int (*next)(int, const char*, int, const char*);
    if (!next) *(void**)&next = real("renameat");
    char source[PATH_MAX], target[PATH_MAX];
    path_at(from_folder, from, source);
    path_at(to_folder, to, target);
    count("renameat", source, target, -1, 0);
    return next(from_folder, from, to_folder, to);
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) {
    static int (*next)(int, const char*, int, const char*, unsigned);
    if (!next) *(void**)&next = real("renameat2");
    char source[PATH_MAX], target[PATH_MAX];
    path_at(from_folder, from, source);
    path_at(to_folder, to, target);
    count("renameat2", source, target, -1, 0);
    return next(from_folder, from, to_folder, to, flags);
}

int unlink(const char* name) {
    static int (*next)(const char*);
    if (!next) *(void**)&next = real("unlink");
    char path[PATH_MAX];
    path_at(AT_FDCWD, name, path);
    count("unlink", path, NULL, -1, 0);
    return next(name);
}

int unlinkat(int folder_of_name, const char* name, int flags) {
    static int (*next)(int, const char*, int);
    if (!next) *(void**)&next = real("unlinkat");
    char path[PATH_MAX];
    path_at(folder_of_name, name, path);
    count("unlinkat", path, NULL, -1, 0);
    return next(folder_of_name, name, flags);
}

/* The C library removes without going through `unlink` where others can see it. */
int remove(const char* name) {
    static int (*next)(const char*);
    if (!next) *(void**)&next = real("remove");
    char path[PATH_MAX];
    path_at(AT_FDCWD, name, path);
    count("remove", path, NULL, -1, 0);
    return next(name);
}

/* What the standard library's file copy uses. */
ssize_t sendfile(int to, int from, off_t* offset, size_t size) {
    static ssize_t (*next)(int, int, off_t*, size_t);
    if (!next) *(void**)&next = real("sendfile");
    if (changes("sendfile", to, (long long)size, HERE, NO_SIZE)) REFUSED(-1);
    return next(to, from, offset, size);
}

ssize_t sendfile64(int to, int from, off64_t* offset, size_t size) {
    static ssize_t (*next)(int, int, off64_t*, size_t);
    if (!next) *(void**)&next = real("sendfile64");
    if (changes("sendfile64", to, (long long)size, HERE, NO_SIZE)) REFUSED(-1);
    return next(to, from, offset, size);
}

ssize_t copy_file_range(int from, off64_t* from_offset, int to, off64_t* to_offset, size_t size, unsigned flags) {
    static ssize_t (*next)(int, off64_t*, int, off64_t*, size_t, unsigned);
    if (!next) *(void**)&next = real("copy_file_range");
    if (changes("copy_file_range", to, (long long)size, to_offset ? *to_offset : HERE, NO_SIZE)) REFUSED(-1);
    return next(from, from_offset, to, to_offset, size, flags);
}
