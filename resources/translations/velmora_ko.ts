<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora는 키 입력을 보내 답장을 입력하고 단축키에 응답하지만, 이 데스크톱에서는 허용되지 않습니다. X 서버에 XTEST 확장이 없습니다.</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>백스페이스</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>클릭하여 새 단축키 기록</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>컨트롤</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>잘라내기</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>단축키 삭제</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>아래쪽 화살표</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>비어 있음</translation>
        </message>
        <message>
            <source>End</source>
            <translation>엔드</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>엔터</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>이스케이프</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>홈</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>인서트</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>왼쪽 화살표</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>페이지 다운</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>페이지 업</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>단축키 기록</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>다시 실행</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>리턴</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>오른쪽 화살표</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>시프트</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>단축키를 지웠습니다</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>단축키를 설정했습니다</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>스페이스</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>슈퍼</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>탭</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>키 조합 %@은(는) 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>이 조합은 시스템 전체 키보드 단축키로 이미 사용 중이므로 사용할 수 없습니다.
이 키 조합을 꼭 사용하려면, 대부분의 단축키는 데스크톱의 키보드 설정에서 바꿀 수 있습니다.</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>이 단축키는 메뉴 항목 ‘%@’에서 이미 사용 중이므로 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>새 단축키를 기록하려면 이 버튼을 클릭한 다음 새 단축키를 입력하세요. 기존 단축키를 지우려면 Delete 키를 누르세요.</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>새 단축키 입력</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>단축키 입력</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>실행 취소</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>위쪽 화살표</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>이전 단축키 사용</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>키보드 단축키</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>설치</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>스크립트 폴더가 아닙니다. 선택 창이 처음 열린 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>스크립트를 설치하지 못했습니다</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>이 스크립트를 실행하려면 먼저 스크립트 폴더에 설치해야 합니다. 지금 설치할까요?</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>스크립트 설치</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>스크립트는 여기 표시된 폴더, 즉 스크립트 폴더에 설치됩니다.</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>스크립트를 설치했습니다</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>다시 선택</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>스크립트를 시작하지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1은(는) 사용자가 선택한 것만 열 수 있습니다. 이 파일이나 폴더, 또는 이를 포함하는 폴더를 선택하세요.</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>허용</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>접근 허용</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>시스템 설정 따르기</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>다시 시작</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>새 언어는 Velmora를 다시 시작하면 적용됩니다. 지금 다시 시작할까요?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>알 수 없음</translation>
        </message>
    </context>
    <context>
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1은(는) X 서버의 XTEST 확장을 통해 키를 보내는데, 이 디스플레이는 이를 제공하지 않습니다. XTEST를 켠 상태로 X 서버를 시작하세요(Xorg는 따로 끄지 않는 한 켜져 있습니다). Wayland 세션에서는 %1이(가) X11 프로그램에만 입력할 수 있습니다.</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1은(는) 키 입력을 보내 답장을 입력하는데, 이 디스플레이에서는 아직 허용되지 않습니다.</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>손쉬운 사용</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>허용하기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1이(가) %3의 %2 항목에 지정된 파일을 읽지 못했습니다. 사용자에게 그 파일의 읽기 권한을 주거나, 읽을 수 있는 파일을 지정하세요.</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1은(는) 다른 프로그램이 접근할 수 없는 파일을 읽어야 합니다.</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>전체 디스크 접근 권한</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>%1 권한</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1이(가) 작동하려면 다음 권한이 필요합니다</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>앱 종료</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>화면 기록</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1이(가) 이 디스플레이의 화면 내용을 읽지 못했습니다. Wayland 세션에서는 데스크톱 자체 도구만 화면을 읽을 수 있습니다. %1에 이 권한을 주려면 X11 세션을 시작하세요.</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1은(는) 화면에 표시된 내용을 읽어야 합니다.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>건너뛰기</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>권한 설정 안내 보기</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Velmora 종료</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>새 단축키를 입력하세요</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Alt 단축키 지우기</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>클릭하여 편집 시작</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>클릭하여 단축키 기록</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>이 조합은 단축키로 쓸 수 없습니다. Ctrl, Alt 또는 Super를 추가하세요.</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>단축키 삭제</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>이전 단축키 유지</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Alt만 쓰는 단축키는 Velmora가 키보드를 지켜봐야 하는데, 이 데스크톱에서는 허용되지 않습니다.</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>단축키 기록</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>이 단축키는 시스템이나 다른 프로그램이 이미 사용하고 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>최신 버전입니다</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>새 버전이 있습니다</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>이 버전 건너뛰기</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>업데이트</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>8자 이상, 영문자와 숫자 포함</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>백업 작업이 아직 진행 중입니다</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>기능 키로 열기 안내</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora는 키 입력을 보내 답장을 입력하지만, 이 데스크톱에서는 허용되지 않습니다. X 서버에 XTEST 확장이 없습니다.</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>계정이 비활성화되었습니다</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>계정 관리</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>추가</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>답장 추가</translation>
        </message>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>전체 백업</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>로그아웃하시겠습니까?</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>파일 첨부</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>첨부 파일</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>소리 녹음 및 편집</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>10분마다 클라우드 폴더에 백업</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>다음에 자동 로그인</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>백업</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>3D 모델링, 애니메이션, 렌더링</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>카테고리</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>카테고리 관리</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>카테고리 이름</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>다른 클라우드 폴더 선택</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>업데이트 확인</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>선택</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>클라우드 폴더 선택</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>자주 사용</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>자주 쓰는 작업</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>설정 백업</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>설정 정보</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>비밀번호 확인</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>지원팀에 문의</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>제대로 작동하지 않는 부분이 있거나 아이디어가 있나요? 지원팀이 기꺼이 도와드립니다.</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>문의하기</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>내용</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>답장에는 텍스트나 파일이 있어야 합니다</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>답장만 복사</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>국가 또는 지역</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>새 계정 만들기</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>현재 기기: %@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>DNS 조회에 실패했습니다</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>하루 SMS 한도에 도달했습니다</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>카테고리 삭제</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>삭제하지 못했습니다</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>이 카테고리와 그 안의 모든 답장을 삭제할까요?</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>1–9로 답장 고르기:</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>바로 가져오기</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>두 번 눌러 열기</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>다운로드…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>다운로드 완료</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>다운로드 실패</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>템플릿 다운로드</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>현재 폴더에 다운로드</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>편집</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>답장 편집</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>이미 존재하는 이메일입니다</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>이미 등록된 이메일입니다</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>이모지</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>데스크톱의 이모지 및 문자 선택기를 엽니다</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>스프레드시트</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>전체 화면 종료</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>내보내기</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>내보내기 완료</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>내보내기 실패</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Excel로 내보내기</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>현재 폴더로 내보내기</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>자주 묻는 질문</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>사용자 정보를 가져오지 못했습니다!</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>여성</translation>
        </message>
        <message>
            <source>File</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>파일 내용에 오류가 있습니다</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>파일이 비어 있습니다</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>웹 브라우저</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>글꼴 크기</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>비밀번호 찾기</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>비밀번호를 잊으셨나요?</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>무료 앱</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>무료 회원가입</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>파라메트릭 3D 설계</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>전체 화면</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>기능 키로 열기</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora가 이 폴더나 그 안의 내용을 읽을 수 없습니다. 폴더 권한을 확인한 후 다시 시도하세요.</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>사진 보정, 이미지 편집 및 그리기</translation>
        </message>
        <message>
            <source>General</source>
            <translation>일반</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>개인 및 소규모 사업 회계</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>카테고리 이름은 최대 10자입니다</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>그룹</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>동영상 형식 변환</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>답장을 입력한 후 빠른 답장 창 숨기기</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>어느 응용 프로그램에서든 이 키 조합을 누르면 빠른 답장 창이 열리거나 닫힙니다. 상자를 클릭한 다음 새 조합을 누르세요. 보조 키와 Delete를 누르면 지워집니다.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>가져오기</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>가져오기 완료</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>가져오기 실패</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Excel에서 가져오기</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>인증 코드가 올바르지 않습니다</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>벡터 드로잉 및 일러스트레이션</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>그림 삽입</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>설치됨</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>설치된 앱</translation>
        </message>
        <message>
            <source>Invalid Email Format</source>
            <translation>이메일 형식이 올바르지 않습니다</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>매개변수가 올바르지 않습니다</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>전화번호 형식이 올바르지 않습니다</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>유효하지 않은 인증 코드입니다</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>사용자 커뮤니티 참여</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>동영상 편집</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>비밀번호를 안전하게 보관</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>아티스트를 위한 디지털 페인팅</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>나중에</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>로그인 시 실행을 끄지 못했습니다</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>로그인 시 실행을 켜지 못했습니다</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>스프레드시트와 차트</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>슬라이드와 프레젠테이션</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>문서 작성과 페이지 레이아웃</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>로컬 백업</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>클라우드 폴더 선택…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>로그아웃되었습니다!</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>로그인</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>로그인이 만료되었습니다</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>로그인이 유효하지 않습니다</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>%1 및 %2에 동의합니다</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>로그인이 만료되었습니다!</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>로그인에 실패했습니다!</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>로그인했습니다!</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>남성</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>답장 관리</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>최소화</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>요청 매개변수가 누락되었습니다</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Command는 Super 키(흔히 로고가 그려진 키), ⌥ Option은 Alt, ⌃ Control은 Ctrl입니다.</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>내 앱</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>네트워크 연결이 끊어졌습니다</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>새 비밀번호</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>새 카테고리</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Velmora의 새 버전이 있습니다</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>인터넷에 연결되어 있지 않습니다</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>계정 서버 주소가 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>업데이트 확인 주소가 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>백업 없음</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>이 데스크톱에는 이모지나 문자 선택기가 없습니다</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>아직 없음</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>설치 안 됨</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>없음</translation>
        </message>
        <message>
            <source>OBS Studio desc</source>
            <translation>화면 녹화 및 라이브 스트리밍</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>공식 웹사이트:</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>파일을 열지 못했습니다</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>마지막으로 클릭한 곳에 빠른 답장 창 열기</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>비밀번호</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>비밀번호를 변경하지 못했습니다</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>비밀번호를 입력해야 합니다</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>비밀번호</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>이미 존재하는 전화번호입니다</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>이미 등록된 전화번호입니다</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>전화번호를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>전화번호를 입력해야 합니다</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>전화번호</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>창 고정</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>먼저 카테고리를 선택하거나 추가하세요</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>개인정보 처리방침과 이용약관을 자세히 읽었는지 확인하세요. 확인을 클릭하면 동의하고 로그인합니다</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>SMS 인증 코드를 입력하세요</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>올바른 전화번호를 입력하세요</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>비밀번호를 입력하세요</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>전화번호를 입력하세요</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>카테고리 이름을 입력하세요</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>하나 이상 선택하세요</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>백업 파일을 선택하세요</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Excel 파일을 선택하세요</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>환경설정</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>개인정보 처리방침</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>프로필 및 보안</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>구매함</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>구매한 앱</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>빠른 작업</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>빠른 답장</translation>
        </message>
        <message>
            <source>Quick reply</source>
            <translation>빠른 답장</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>빠른 답장 백업</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>빠른 답장 데이터베이스</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>빠른 답장 단축키</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>Registration failed!</source>
            <translation>가입에 실패했습니다!</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>가입했습니다!</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>릴리스 노트</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>원격 데스크톱 클라이언트</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>답장</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>답장을 가져왔습니다. 설정은 바뀌지 않았습니다</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>답장을 복원했습니다. 설정은 바뀌지 않았습니다</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>답장 편집기</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>요청이 취소되었습니다</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>요청에 실패했습니다. 지원팀에 문의하세요.</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>요청 경로를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>요청 시간이 초과되었습니다</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>다시 보내기</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>재설정에 실패했습니다!</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>재설정했습니다!</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>음악 재생 및 정리</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>SMS를 너무 자주 보냈습니다</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>저장하지 못했습니다</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>저장했습니다</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>새 답장으로 저장했습니다. 원래 답장이 다른 곳에서 변경되었습니다</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>전자 출판</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>검색</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>보안 연결에 실패했습니다</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>답장 보내기</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>인증 코드 보내기</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>보냈습니다!</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>서버 인증서가 만료되었습니다</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>서버를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>설정에 실패했습니다!</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>비밀번호 설정</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>설정했습니다!</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>설정</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>설정을 가져왔습니다. 답장은 바뀌지 않았습니다</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>설정을 복원했습니다. 답장은 바뀌지 않았습니다</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>동영상 편집</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>시스템 트레이에 Velmora 표시</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>비밀번호 표시</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>로그아웃</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>안전하게 로그아웃</translation>
        </message>
        <message>
            <source>Sign up</source>
            <translation>가입</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>밀어서 인증</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>로그인할 때 Velmora 시작</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>튜토리얼</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>제출</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>성공</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>이 답장을 삭제할까요?</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>탭을 가리켜 답장 그룹 전환</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>클라우드 폴더에서 복원</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>튜토리얼 동영상 보기</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>이용약관</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>이 페이지의 주소가 설정되지 않았습니다</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>서버가 보낸 업데이트 정보를 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>업데이트 서버에 연결할 수 없습니다. 연결을 확인하고 나중에 다시 시도하세요.</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>메일, 일정 및 채팅</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>제목</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>자세히 보기</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>비밀번호를 너무 많이 잘못 입력했습니다</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>요청이 너무 많습니다</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>BitTorrent로 파일 공유</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>서버에 연결할 수 없습니다</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>신뢰할 수 없는 서버 인증서입니다</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>클라우드 폴더에 업로드</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>사용자 센터</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>사용자를 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>사용자를 찾을 수 없거나 비밀번호가 올바르지 않습니다</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>다른 Velmora 사용자와 팁과 답장을 나누세요.</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>거의 모든 동영상·오디오 파일 재생</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1을(를) 사용할 수 있습니다. 현재 버전은 %2입니다.</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1은(는) 최신 버전입니다.</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 환경설정</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>저장해 둔 답장을 어느 응용 프로그램에나 입력</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>인증 코드가 만료되었습니다</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>인증 코드</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>인증 코드</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>인증에 실패했습니다!</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>손글씨 메모와 PDF 주석</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>전자책 관리 및 변환</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>RAW 사진 현상</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>클라우드 폴더</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>클라우드 폴더를 저장하지 못했습니다</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>클라우드 폴더에 백업했습니다</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>아직 클라우드 폴더에 백업하지 않았습니다</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>사용 중인 동기화 프로그램이 다른 컴퓨터와 맞춰 두는 폴더를 선택하세요. 백업은 그 안의 “Velmora” 폴더에 복사되며, 그 밖의 것은 건드리지 않습니다.</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>클라우드 폴더를 선택하지 않았습니다</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>클라우드 폴더 동기화에 실패했습니다</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>클라우드 폴더와 동기화했습니다</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>클라우드 폴더와 동기화하는 중</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Shift</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control(Ctrl 키)</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Command(Super 키)</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Option(Alt 키)</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ 인증 완료</translation>
        </message>
    </context>
</TS>
