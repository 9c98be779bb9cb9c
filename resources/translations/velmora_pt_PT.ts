<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>O Velmora escreve as respostas e responde aos atalhos simulando teclas, e este ambiente de trabalho não o permite: o servidor X não oferece a extensão XTEST.</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>Retrocesso</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>Clique para gravar um novo atalho</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Control</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Eliminar atalho</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>Seta para baixo</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vazio</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fim</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>Enter</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>Esc</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Início</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>Seta para a esquerda</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>Página abaixo</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>Página acima</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Gravar atalho</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Retorno</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>Seta para a direita</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Shift</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>Atalho apagado</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>Atalho definido</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espaço</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>Super</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tab</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>Não é possível usar a combinação de teclas %@</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>Não é possível usar esta combinação porque já é usada por um atalho de teclado de todo o sistema.
Se quiser mesmo usar esta combinação, a maioria dos atalhos pode ser alterada nas definições de teclado do seu ambiente de trabalho.</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>Não é possível usar este atalho porque já é usado pelo item de menu “%@”.</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Mostrar detalhes</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>Para gravar um novo atalho, clique neste botão e escreva o novo atalho, ou prima Delete para apagar o atalho existente.</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>Escreva o novo atalho</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>Escreva um atalho</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>Seta para cima</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>Usar o atalho antigo</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>atalho de teclado</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>Esta não é a sua pasta de scripts. Escolha a pasta em que o seletor abriu.</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>Não foi possível instalar o script</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>Este script tem de ser instalado na sua pasta de scripts antes de poder ser executado. Instalar agora?</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>Instalar script</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>O script será instalado na pasta mostrada aqui, a sua pasta de scripts.</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>Script instalado</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>Escolher novamente</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>Não foi possível iniciar o script</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>O %1 só pode abrir o que escolher. Escolha este ficheiro ou pasta, ou uma pasta que o contenha.</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>Permitir</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>Permitir acesso</translation>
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
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>O %1 envia teclas através da extensão XTEST do servidor X, e este ecrã não a oferece. Inicie o servidor X com XTEST, como o Xorg faz salvo indicação em contrário. Numa sessão Wayland, o %1 só chega a programas X11.</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>O %1 escreve as suas respostas simulando teclas, o que este ecrã ainda não permite.</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>Acessibilidade</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>Autorizar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>O %1 não conseguiu ler o ficheiro indicado em %2 no %3. Dê ao seu utilizador permissão de leitura desse ficheiro, ou indique um que ele consiga ler.</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>O %1 precisa de ler ficheiros a que outros programas não têm acesso.</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>Acesso total ao disco</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>Permissões do %1</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>O %1 precisa destas permissões para funcionar</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>Sair da app</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>Gravação do ecrã</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>O %1 não conseguiu ler o que o ecrã deste monitor mostra. Numa sessão Wayland, só as ferramentas do próprio ambiente de trabalho podem ler o ecrã: inicie uma sessão X11 para dar esta permissão ao %1.</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>O %1 precisa de ler o que o ecrã mostra.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Mostrar detalhes</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>Ver o tutorial de permissões</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Sair do Velmora</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>Escreva o novo atalho</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Apagar atalhos com Alt</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>Clique para editar</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>Clique para gravar um atalho</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>Esta combinação não pode ser um atalho: acrescente Ctrl, Alt ou Super.</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Eliminar atalho</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>Manter o atalho antigo</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Os atalhos só com Alt exigem que o Velmora observe o teclado, e este ambiente de trabalho não o permite.</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Gravar atalho</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>Este atalho já é usado pelo sistema ou por outro programa.</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Versão mais recente</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Nova versão disponível</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>Ignorar esta versão</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Atualizar</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>8 ou mais carateres, com letras e números</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>Ainda há uma cópia de segurança em curso</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>Sobre abrir com uma tecla de função</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>O Velmora escreve as respostas simulando teclas, e este ambiente de trabalho não o permite: o servidor X não oferece a extensão XTEST.</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>Conta desativada</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>Gestão da conta</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>Adicionar resposta</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>Cópia completa</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>Tem a certeza de que pretende terminar sessão?</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>Anexar ficheiros</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>Ficheiros anexados</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>Grava e edita som</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>Copiar para a pasta na nuvem a cada 10 minutos</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>Iniciar sessão automaticamente da próxima vez</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Cópia de segurança</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>Modelação 3D, animação e renderização</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Categoria</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>Gerir categorias</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>Nome da categoria</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>Escolher outra pasta na nuvem</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Procurar atualizações</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Escolher</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>Escolher a pasta na nuvem</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Habituais</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Ações comuns</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>Cópia das definições</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>Confirmar palavra-passe</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>Contactar o suporte</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>Algo não funciona como devia, ou tem uma ideia? A nossa equipa de suporte terá todo o gosto em ajudar.</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Contacte-nos</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Conteúdo</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>A resposta precisa de um texto ou de um ficheiro</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>Só copiar a resposta</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>País ou região</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>Criar uma conta</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Dispositivo atual: %@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>Falha na pesquisa DNS</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>Limite diário de SMS atingido</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>Eliminar categoria</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>Não foi possível eliminar</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>Eliminar esta categoria e todas as suas respostas?</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>Escolher resposta com 1–9 e</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>Importar diretamente</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>Toque duplo para abrir</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Transferir…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Transferência concluída</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>Falha na transferência</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>Transferir modelo</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>Transferir para a pasta atual</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>Editar resposta</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>O e-mail já existe</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>O e-mail já está registado</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>Emoji</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>Abre o seletor de emojis e carateres do ambiente de trabalho</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>Folhas de cálculo</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Sair do ecrã inteiro</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>Exportação concluída</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>Falha na exportação</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Exportar para Excel</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>Exportar para a pasta atual</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>Perguntas frequentes</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>Não foi possível obter as informações do utilizador!</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>Feminino</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Ficheiro</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>O conteúdo do ficheiro é inválido</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>O ficheiro está vazio</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Ficheiros</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>Navegador web</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Tamanho da letra</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>Palavra-passe esquecida</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>Esqueceu a palavra-passe?</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Apps gratuitas</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>Registo gratuito</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>Desenho 3D paramétrico</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Ecrã inteiro</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>Tecla de função para abrir</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>O Velmora não consegue ler esta pasta nem o seu conteúdo. Verifique as permissões da pasta e tente novamente.</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>Retoque de fotografias, edição de imagens e desenho</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>Contabilidade pessoal e de pequenas empresas</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>Um nome de categoria tem no máximo 10 carateres</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>Grupos</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>Converte vídeos entre formatos</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>Ocultar a janela de resposta rápida depois de inserir uma resposta</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>Prima esta combinação de teclas em qualquer aplicação para abrir ou fechar a janela de resposta rápida. Clique na caixa e prima a nova combinação; uma tecla modificadora com Delete apaga-a.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagem</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>Importação concluída</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Falha na importação</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Importar do Excel</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>Nome de utilizador ou palavra-passe incorretos</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>Código de verificação incorreto</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>Desenho vetorial e ilustração</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>Inserir imagem</translation>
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
            <source>Invalid Email Format</source>
            <translation>Formato de e-mail inválido</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>Parâmetros inválidos</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>Formato de número de telefone inválido</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>Código de verificação inválido</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>Juntar-se à comunidade de utilizadores</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>Edição de vídeo</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>Guarda as suas palavras-passe em segurança</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>Pintura digital para artistas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Mais tarde</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>Não foi possível desligar o arranque ao iniciar sessão</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>Não foi possível ligar o arranque ao iniciar sessão</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>Folhas de cálculo e gráficos</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>Diapositivos e apresentações</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>Processamento de texto e paginação</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>Cópia local</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>Escolher uma pasta na nuvem…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>Sessão terminada!</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Iniciar sessão</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>A sessão expirou</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>Sessão inválida</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>Aceito a %1 e os %2</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>A sessão expirou!</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>Falha ao iniciar sessão!</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>Sessão iniciada!</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Masculino</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>Gerir respostas</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>Faltam parâmetros no pedido</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Comando é a tecla Super (muitas vezes com um logótipo), ⌥ Opção é Alt, ⌃ Control é Ctrl.</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>As minhas aplicações</translation>
        </message>
        <message>
            <source>Network Connection Lost</source>
            <translation>A ligação de rede perdeu-se</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nova palavra-passe</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>Nova categoria</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Está disponível uma nova versão do Velmora</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>Sem ligação à Internet</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>Não está definido nenhum endereço para o servidor de contas.</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>Não está definido nenhum endereço para procurar atualizações.</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>Sem cópia de segurança</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>Este ambiente de trabalho não tem seletor de emojis nem de carateres</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>Ainda não</translation>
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
            <source>OBS Studio desc</source>
            <translation>Gravação do ecrã e transmissão em direto</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>Site oficial:</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>Não foi possível abrir o ficheiro</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>Abrir a janela de resposta rápida onde clicou pela última vez</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Palavra-passe</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>Não foi possível alterar a palavra-passe</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>A palavra-passe é obrigatória</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>Palavra-passe</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>O número de telefone já existe</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>O número de telefone já está registado</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>Número de telefone não encontrado</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>O número de telefone é obrigatório</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Número de telefone</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>Fixar janela</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>Escolha ou adicione primeiro uma categoria</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>Confirme que leu com atenção a Política de Privacidade e os Termos de Utilização; clique em OK para os aceitar e iniciar sessão</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>Introduza o código de verificação do SMS</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>Introduza um número de telefone válido</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>Insira a palavra-passe</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>Introduza o número de telefone</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>Introduza um nome de categoria</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>Selecione pelo menos um</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>Selecione um ficheiro de cópia de segurança</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Selecione um ficheiro Excel</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de Privacidade</translation>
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
            <source>Quick reply</source>
            <translation>Resposta rápida</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>Cópia das respostas rápidas</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>Base de dados de respostas rápidas</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>Atalho das respostas rápidas</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Registration failed!</source>
            <translation>Falha no registo!</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>Registo concluído!</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>Notas de versão</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>Cliente de ambiente de trabalho remoto</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>Respostas</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>Respostas importadas, definições inalteradas</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>Respostas restauradas, definições inalteradas</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>Editor de respostas</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>Pedido cancelado</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>O pedido falhou. Contacte o suporte.</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>Caminho do pedido não encontrado</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>O pedido excedeu o tempo limite</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>Reenviar</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>Falha na reposição!</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>Reposição concluída!</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>Reproduz e organiza música</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>SMS enviados com demasiada frequência</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>Não foi possível guardar</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>Guardada como nova resposta: a original tinha sido alterada noutro local</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>Paginação e edição eletrónica</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>Falha na ligação segura</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>Enviar resposta</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>Enviar código</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>Enviado!</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>O certificado do servidor expirou</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>Servidor não encontrado</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>Falha ao definir!</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Definir palavra-passe</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>Definida!</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Definições</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>Definições importadas, respostas inalteradas</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>Definições restauradas, respostas inalteradas</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>Edição de vídeo</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>Mostrar o Velmora na área de notificação</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostrar palavra-passe</translation>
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
            <source>Sign up</source>
            <translation>Registar</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>Deslize para verificar</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>Abrir o Velmora ao iniciar sessão</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Sucesso</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>Eliminar esta resposta?</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>Mudar de grupo de respostas ao apontar para o separador</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>Restaurar da pasta na nuvem</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>Ver o vídeo tutorial</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>Termos de Utilização</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>O endereço desta página não está definido</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>Não é possível ler as informações de atualização enviadas pelo servidor.</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>Não é possível contactar o servidor de atualizações. Verifique a ligação e tente mais tarde.</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>Correio, calendários e conversas</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Mostrar detalhes</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>Demasiadas tentativas de palavra-passe incorretas</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>Demasiados pedidos</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>Partilha ficheiros por BitTorrent</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>Não é possível ligar ao servidor</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>Certificado do servidor não fidedigno</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>Enviar para a pasta na nuvem</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Centro do utilizador</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>Utilizador não encontrado</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>Utilizador não encontrado ou palavra-passe incorreta</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>Partilhe dicas e respostas com outros utilizadores do Velmora.</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>Reproduz quase todos os ficheiros de vídeo e áudio</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>O Velmora %1 está disponível; tem a versão %2.</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>O Velmora %1 é a versão mais recente.</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Preferências do Velmora</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>Respostas guardadas, escritas em qualquer aplicação</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>O código de verificação expirou</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>Código de verificação</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>Código SMS</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>Falha na verificação!</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>Notas manuscritas e anotação de PDF</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>Gere e converte livros eletrónicos</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>Revelação de fotografias RAW</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>Pasta na nuvem</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>Não foi possível guardar a pasta na nuvem</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>Copiado para a pasta na nuvem</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>Ainda não copiado para a pasta na nuvem</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>Escolha uma pasta que o seu próprio cliente de sincronização mantenha igual nos seus outros computadores. As cópias vão para “Velmora” dentro dela, e nada mais é alterado.</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>Não foi escolhida nenhuma pasta na nuvem</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>Falha na sincronização com a pasta na nuvem</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>Sincronização com a pasta na nuvem concluída</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>A sincronizar com a pasta na nuvem</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Shift</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control (a tecla Ctrl)</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Comando (a tecla Super)</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Opção (a tecla Alt)</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ Verificação concluída</translation>
        </message>
    </context>
</TS>
