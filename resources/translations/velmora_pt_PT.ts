<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espaço</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>Seguir o sistema</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>O novo idioma será aplicado quando o Velmora voltar a iniciar. Reiniciar agora?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconhecido</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Check Update</source>
            <translation>Procurar atualizações</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Contacte-nos</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Apps gratuitas</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>Resposta rápida</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Preferências do Velmora</translation>
        </message>
    </context>
</TS>
