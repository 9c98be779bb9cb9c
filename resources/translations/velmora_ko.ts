<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>알림</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>확인</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>스페이스</translation>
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
        <name>Localizable</name>
        <message>
            <source>Account Management</source>
            <translation>계정 관리</translation>
        </message>
        <message>
            <source>All</source>
            <translation>전체</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>로그아웃하시겠습니까?</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>업데이트 확인</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>자주 쓰는 작업</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>문의하기</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>현재 기기: %@</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>무료 앱</translation>
        </message>
        <message>
            <source>General</source>
            <translation>일반</translation>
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
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>로그아웃되었습니다!</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>로그인이 만료되었습니다!</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>내 앱</translation>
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
            <source>Quit</source>
            <translation>종료</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>설정</translation>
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
            <source>Study tutorial</source>
            <translation>튜토리얼</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>사용자 센터</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 환경설정</translation>
        </message>
    </context>
</TS>
