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
            <source>Check Update</source>
            <translation>업데이트 확인</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>문의하기</translation>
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
            <source>Language</source>
            <translation>언어</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>없음</translation>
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
            <source>Study tutorial</source>
            <translation>튜토리얼</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Velmora 환경설정</translation>
        </message>
    </context>
</TS>
