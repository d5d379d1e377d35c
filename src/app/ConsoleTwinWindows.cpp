// titkosiras.com, the console twin of the window program titkosiras.exe (Windows).
//
// titkosiras.exe is a GUI program, so Explorer opens no console for it; but cmd and
// PowerShell do not wait for a GUI program either, and its --help, --version and
// --suggest answers would come after the prompt, over what the user types next. For
// a bare "titkosiras" both shells try .COM before .EXE (PATHEXT), so this console
// program answers: it starts titkosiras.exe beside it with the same words and the
// same standard handles, waits for it, and ends with its exit code. The console
// reads UTF-8 meanwhile, as the program's answers are UTF-8.
//
// Plain Win32 and no C++ library: the twin is a few kilobytes and needs nothing
// beside it to start.
#include <windows.h>

namespace {

HANDLE child = nullptr;

// Ctrl+C and a closed console reach this program, not the window program, which has
// no console of its own: it ends with it.
BOOL WINAPI endChild(DWORD)
{
    if (child)
        TerminateProcess(child, STATUS_CONTROL_C_EXIT);
    return TRUE;
}

// The command line after the program's own name, by the rule the system splits the
// name off with: up to the closing quote when it starts with one, else up to the
// first blank.
const wchar_t *wordsAfterName(const wchar_t *line)
{
    if (*line == L'"') {
        ++line;
        while (*line && *line != L'"')
            ++line;
        if (*line)
            ++line;
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

void say(const char *text)
{
    DWORD written = 0;
    const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    WriteFile(err, text, DWORD(lstrlenA(text)), &written, nullptr);
}

// A handle the child may inherit, when there is one.
HANDLE inheritable(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE)
        SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

} // namespace

int main()
{
    // This program's path with .exe for .com: the window program beside it.
    static wchar_t program[32768];
    const DWORD length = GetModuleFileNameW(nullptr, program, 32768 - 8);
    if (length == 0 || length >= 32768 - 8) {
        say("titkosiras: a program helye nem olvasható ki.\r\n");
        return 1;
    }
    DWORD dot = length;
    while (dot > 0 && program[dot - 1] != L'.' && program[dot - 1] != L'\\')
        --dot;
    if (dot == 0 || program[dot - 1] != L'.')
        dot = length + 1;
    lstrcpyW(program + dot - 1, L".exe");

    const wchar_t *words = wordsAfterName(GetCommandLineW());
    static wchar_t line[32768 + 32768 + 4];
    lstrcpyW(line, L"\"");
    lstrcatW(line, program);
    lstrcatW(line, L"\"");
    if (*words) {
        if (lstrlenW(line) + 1 + lstrlenW(words) >= int(sizeof line / sizeof line[0])) {
            say("titkosiras: a parancssor túl hosszú.\r\n");
            return 2;
        }
        lstrcatW(line, L" ");
        lstrcatW(line, words);
    }

    STARTUPINFOW start;
    ZeroMemory(&start, sizeof start);
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = inheritable(STD_INPUT_HANDLE);
    start.hStdOutput = inheritable(STD_OUTPUT_HANDLE);
    start.hStdError = inheritable(STD_ERROR_HANDLE);

    const UINT codePage = GetConsoleOutputCP();
    const bool utf8 = codePage != 0 && codePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8);
    SetConsoleCtrlHandler(endChild, TRUE);

    PROCESS_INFORMATION started;
    ZeroMemory(&started, sizeof started);
    if (!CreateProcessW(program, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &started)) {
        if (utf8)
            SetConsoleOutputCP(codePage);
        say("titkosiras: a titkosiras.exe nem indul el; a titkosiras.com mellett kell lennie.\r\n");
        return 1;
    }
    child = started.hProcess;
    CloseHandle(started.hThread);
    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(started.hProcess, &code);
    if (utf8)
        SetConsoleOutputCP(codePage);
    return int(code);
}
