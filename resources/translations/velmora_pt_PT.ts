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
            <source>Account Management</source>
            <translation>Gestão da conta</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Tem a certeza de que pretende terminar sessão?</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Procurar atualizações</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Ações comuns</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Contacte-nos</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Dispositivo atual: %@</translation>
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
            <source>Installed</source>
            <translation>Instaladas</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>Aplicações instaladas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>Sessão terminada!</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>A sessão expirou!</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>As minhas aplicações</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>Não instaladas</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>Perfil e segurança</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>Compradas</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>Aplicações compradas</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Ações rápidas</translation>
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
            <source>Sign Out</source>
            <translation>Terminar sessão</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>Terminar sessão em segurança</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Centro do utilizador</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Preferências do Velmora</translation>
        </message>
    </context>
</TS>
