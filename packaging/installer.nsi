; Installs for the current user, without elevation. The build defines VERSION, BUILD and OUTPUT.
; /S is silent. /UPDATE, which the program passes, shows only the progress and closes by itself.
Target amd64-unicode
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID zlib

!include FileFunc.nsh
!include LogicLib.nsh
!include MUI2.nsh

!define PRODUCT "Trevale Macro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\TrevaleMacro"
!define NOTICES "Licenças de terceiros.txt"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
BrandingText "${PRODUCT} ${VERSION}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation
AllowSkipFiles off

!define MUI_ICON "icons\icon.ico"
!define MUI_UNICON "icons\icon.ico"
!define MUI_WELCOMEPAGE_TEXT "O ${PRODUCT} ${VERSION} será instalado só para o seu usuário, com um atalho no \
    menu Iniciar. Se você já o usa, as suas configurações serão mantidas.$\r$\n$\r$\n$_CLICK"
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpdating
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpdating
!insertmacro MUI_PAGE_FINISH
!define MUI_UNCONFIRMPAGE_TEXT_TOP "O ${PRODUCT} será removido. As suas configurações e os logs serão mantidos."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE PortugueseBR

VIProductVersion "${VERSION}.0"
VIAddVersionKey ProductName "${PRODUCT}"
VIAddVersionKey FileDescription "Instalador do ${PRODUCT}"
VIAddVersionKey FileVersion "${VERSION}"
VIAddVersionKey LegalCopyright "${PRODUCT}"

Function SkipWhenUpdating
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/UPDATE" $1
    ${IfNot} ${Errors}
        Abort
    ${EndIf}
FunctionEnd

; A running program cannot be opened for writing. One that has just handed over needs a moment to end.
; It is never ended from here, since it may be holding a key down.
!macro WaitForProgramToEnd
    StrCpy $1 0
    ${DoWhile} ${FileExists} "$INSTDIR\trevale.exe"
        ClearErrors
        FileOpen $0 "$INSTDIR\trevale.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        Sleep 250
        IntOp $1 $1 + 1
        ${If} $1 >= 60
            ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "O ${PRODUCT} ainda está aberto. \
                Escolha Sair no ícone da bandeja e tente de novo." /SD IDCANCEL IDRETRY`
                Abort "O ${PRODUCT} ainda está aberto."
            ${EndIf}
            StrCpy $1 0
        ${EndIf}
    ${Loop}
!macroend

Section
    !insertmacro WaitForProgramToEnd
    SetOutPath "$INSTDIR"
    File "${BUILD}\trevale.exe"
    File "/oname=${NOTICES}" "${BUILD}\notices.txt"
    ; The program takes this file as the sign that it was installed from here.
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\trevale.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\trevale.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

; Only what was installed goes. The data folder lies elsewhere, and stays.
Section Uninstall
    !insertmacro WaitForProgramToEnd
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    Delete "$INSTDIR\trevale.exe"
    Delete "$INSTDIR\${NOTICES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
