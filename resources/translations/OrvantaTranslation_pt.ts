<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Adicionar uma ação</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Duplicar a ação</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Excluir a ação</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Nome da ação</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>ex.: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Defina as etapas (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Etapa</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Importar JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Exportar JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Atualizar interfaces</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Verificar widgets novamente</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Sinais do objeto selecionado</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Sinal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Criar workflow (Signal) a partir da seleção</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Sinais</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Dispositivos / pacotes / chaves de origem</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Criar workflow (Bridge) a partir da chave selecionada</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>Criar workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Criar workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Gatilhos</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Gatilho</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>Condição (opcional)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Ativar borda para invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Ativar expressão transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Valor/Expr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Adicionar ação</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Remover ação</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>Visualização JSON do ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Salvar JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>Não é possível gravar: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Abrir JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importar JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Arquivo inválido: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Ações disponíveis</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Clique em uma ação e depois pressione um botão.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Nenhuma ação</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Pressione um botão para mapear &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Mapeamento não salvo: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condição</translation>
    </message>
    <message>
        <source>when</source>
        <translation>quando</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Escolher uma ação</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;padrão&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>Confirmação do administrador</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Uma conta Dev ou Admin deve ser confirmada por um administrador.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Usuário do administrador</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Senha do administrador</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>Predefinições ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Salvar a configuração no dispositivo (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Salvar como predefinição…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Recarregar do dispositivo</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Excluir…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Abrir a pasta de predefinições</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Nome da predefinição</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>Substituir?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>A predefinição &quot;%1&quot; já existe.
Deseja substituí-la?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>Não foi possível salvar a predefinição.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>Não foi possível excluir a predefinição.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>resposta de login inválida</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Atualização automática</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Conectando à unidade...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Falha na conexão: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Sessão expirada.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>Nenhum pacote disponível para esta plataforma.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Pacote recusado: o manifesto não informa seu hash SHA-256.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Baixando o pacote...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>Não é possível criar %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Download: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>o pacote excede o tamanho anunciado pelo manifesto (%1 bytes)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Erro de gravação local.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 bytes recebidos, o manifesto anuncia %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>o hash SHA-256 difere do informado no manifesto</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Conexão indisponível.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Enviando para a unidade...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Envio: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Falha no envio: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Verificando a assinatura...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Assinatura inválida: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Falha na instalação.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Atualizar Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Unidade: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Versão de destino: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>PRONTO</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Conexão</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Download</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Envio</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Verificação</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Instalação</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>CONEXÃO</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALAÇÃO CONCLUÍDA</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONECTAR</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>BAIXANDO</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>ENVIANDO</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ENVIO</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>VERIFICAÇÃO</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>VERIFICAR</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALAÇÃO</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>CONCLUÍDO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRO</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>nenhum dado recebido por %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>o pacote excede %1 bytes e o manifesto não informa tamanho</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Painel de configuração:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Configuração do mapa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>Nenhuma câmera encontrada</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>Nenhum modo de gravação está ativado.
Ative a gravação local ou no Ferrolt nas configurações.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MÍDIA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>ÚLTIMOS REMOTOS</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Nenhum dispositivo selecionado</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>ir para a mídia -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Falha no login: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessão expirada</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>Nenhuma mídia encontrada</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Salvar mídia</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>Excluir a mídia selecionada?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>Não foi possível capturar a imagem da página.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>Não há vídeo para gravar. Reinicie a gravação assim que uma câmera exibir imagem.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>Não é possível criar a pasta %1. Verifique se o disco está conectado e gravável e tente novamente.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>O vídeo %1 ainda não exibe imagem, portanto não está sendo gravado. Verifique se a câmera está transmitindo e reinicie a gravação.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Câmera infravermelha</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Imagem na imagem</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>Gimbal</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>Compensação de deriva</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forçada</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Zoom vinculado</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Apontador laser</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Armar o laser</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>DISPARO</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Telêmetro laser</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Tipo de medição</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Câmera diurna</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Ao alterar o zoom</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Ampla faixa dinâmica</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>Filtro ICR</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Câmera noturna</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>Tipo de NUC</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Branco quente</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Preto quente</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Paleta personalizada</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Processamento de vídeo</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Estabilização</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noite</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Configurações de navegação</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Modo de navegação: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Outro</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Designador laser</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Código de pulso:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Armar</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Velocidade de giro</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Velocidade de inclinação</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Inverter os comandos</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Rastreamento</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Largura da caixa</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Altura da caixa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>Localmente</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>No Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC lente IR + gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC lente IR</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>Auto 1hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>Auto 4hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>Auto 10hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>Auto 20hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>Disparo 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Disparo 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Disparo 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Disparo 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>Não foi possível salvar as configurações de controle em %1. Libere espaço em disco ou torne o arquivo gravável; os valores permanecem nos controles e serão salvos na próxima alteração.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Escolher um arquivo de log</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Arquivos de texto (*.txt);;Todos (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Console de depuração - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtrar as categorias...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Ativar tudo</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Desativar tudo</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Rolagem automática</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Salvar em um arquivo</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Caminho do arquivo de log</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/sessão</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativada</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>Porta UDP em uso</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>A porta UDP %1 já está em uso por:
%2

Deseja fechar esses processos e tentar novamente?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>Nenhum endereço IP encontrado para o dispositivo selecionado.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>O manifesto de atualização ainda não está disponível.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>Nenhum pacote de atualização compatível encontrado.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Ingressar na rede</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>O endereço do dispositivo %1 não é um endereço IPv4: não é possível ingressar na sua rede.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Configuração</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Remover este arquivo</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;padrão&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Sem nome&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Sem controles</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Interface: conectada</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Interface: conectando</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Interface: desconectada</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>Não é possível carregar a configuração: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Formato de configuração não reconhecido.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Novo gamepad</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Nome do gamepad:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Escolher a imagem do gamepad</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Associação</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Este gamepad já está associado a outro perfil.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Criação</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>Não é possível gravar meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Escolher uma nova imagem</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>Excluir &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Novo…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Alterar imagem…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Cobertura completa</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Todos os gamepads conectados no momento já estão associados a um perfil.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>&quot;%1&quot; já está associado a outro perfil.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Associação de gamepad</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Todos os gamepads conectados já estão associados.
Você pode criar um perfil sem gamepad e associá-lo depois.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Escolha o gamepad a associar:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Gatilho detectado</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Este gatilho envia um eixo (%1) e um botão (%2).
Qual deseja usar?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Usar o eixo (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Usar o botão (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Lembrar para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>Não é possível gravar a configuração padrão: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Falha ao gravar o mapeamento: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>Não é possível copiar a configuração.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Falha ao copiar o mapeamento: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Falha ao salvar a configuração: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Falha ao salvar o mapeamento: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Falha ao salvar meta.json: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Gravação incompleta em %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>não é um objeto</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>JSON inválido em %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>Não é possível copiar a imagem %1 para %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Falha ao gravar a imagem %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Sem
imagem</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Sobreposição vazia.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>Captura PNG…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>Capturas PNG (todas)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Este perfil está vinculado a um gamepad. Copiar e colar estão disponíveis apenas para perfis não vinculados.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Exportar o gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Configuração Talvek (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Falha na exportação: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importar um gamepad</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Configuração Talvek (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>arquivo grande demais</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Este arquivo está vinculado a um gamepad. Colar e importar são permitidos apenas para perfis não vinculados.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>Não é possível importar este arquivo.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Este perfil está vinculado a &quot;%1&quot;. Copiar e colar são reservados a perfis não vinculados.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>A área de transferência não contém uma configuração Talvek válida.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>Nenhuma configuração Talvek encontrada na área de transferência.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Este perfil está vinculado a um gamepad. Colar é permitido apenas para perfis não vinculados.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>Não é possível criar o gamepad a partir dos dados.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Exportar captura PNG</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>Captura PNG</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>Não é possível gerar a captura: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Falha ao salvar o PNG: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Pasta de saída vazia.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>Não é possível salvar a configuração atual.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>Não é possível criar a pasta: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Escolher uma pasta para as capturas</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>Capturas PNG</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>Não é possível gerar as capturas.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Capturas geradas: %1
Erros:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Capturas geradas: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Dados inválidos na área de transferência (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>grandes demais</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Tipo inesperado na área de transferência.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Gamepad importado</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Falha ao salvar o PNG</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Falha ao gravar a imagem: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Falha ao gravar overlay.json: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Falha ao gravar meta.json: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Endereço não encontrado</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>O disco está cheio: a gravação %1 foi interrompida.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>A gravação %1 foi interrompida: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>Não é possível criar ali o bloqueio que mantém o programa em uma única instância.
Inicialização cancelada.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 já está em execução</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Outra instância de %1 está em execução.
Deseja fechá-la e iniciar esta instância?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>Não é possível fechar a outra instância.
Inicialização cancelada.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Adicionar um marcador aqui</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Carregar funções (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Exportar mapeamento JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Carregar funções (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>Nenhum array &apos;ref&apos; encontrado em %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 funções carregadas</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Exportar mapeamento JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Exportar mapeamento</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>Não foi possível ler %1: ele foi mantido como %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Mapeamento exportado para %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Nova chave…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Valor (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Propriedade livre</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nova entrada</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Chave: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Item %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Lista de dispositivos</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>O arquivo de dispositivos %1 está ilegível: foi separado como %2 e a lista começa vazia.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>O arquivo de dispositivos %1 está ilegível e não pôde ser separado: a lista começa vazia.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>Não foi possível salvar a lista de dispositivos: %1

Enquanto isso não for possível, suas alterações (dispositivos removidos, nomes, seleção) serão perdidas ao fechar o programa.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Lista de gamepads</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>O arquivo de gamepads %1 está ilegível: foi separado como %2 e a lista começa vazia.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>O arquivo de gamepads %1 está ilegível e não pôde ser separado: a lista começa vazia.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Adicionar uma linha</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Remover a seleção</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nova entrada</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Rótulo:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>A pasta %1 é somente leitura.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Acesso negado à pasta %1.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>O disco da pasta %1 está cheio.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>Não foi possível criar o arquivo %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>Alternar tela cheia</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>Gamepad</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapeamento</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Designer de ações</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>Link URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Adicionar / Atualizar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Zonas offline</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Mapa / Zona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Blocos</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Zonas offline</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>Importar um mapa offline</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zona(s)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Mapa desconhecido</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  Zoom %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>Zonas offline (%1) - %2 blocos - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Excluir a seleção</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Exportar como .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importar um .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Excluir todas as zonas z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Exportar zonas como .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>Falha na exportação .pirrak</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importar zonas .pirrak</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>Nenhuma zona importada</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Arquivo Pirrak (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>Exportação .pirrak: baixando os blocos ausentes...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Mapa nº %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Blocos: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Elevação: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Elevação: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Tamanho: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Download concluído.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Baixando %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>Não é possível gravar em %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>Não foi possível iniciar o download.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Falha no download: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Envio concluído.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>EXPLORADOR DE MÍDIA</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>ARMAZENAMENTO REMOTO</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>REMOTO</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Caminho remoto…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Modificado em</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Mídia</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>Deseja realmente excluir estes itens?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Salvar mídia</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Selecionar a pasta de download</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Nenhum dispositivo selecionado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Falha no login: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessão expirada</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>não é possível criar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>não é possível gravar o arquivo temporário: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>nenhum download em %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Ingressar na rede - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Ingressar na rede</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Interface: &lt;desconhecida&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falha: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>nenhuma interface de rede se chama %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>Não foi possível solicitar a elevação de privilégios.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>Não foi possível iniciar a ferramenta de rede.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Conta do computador de bordo:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>E-mail da API</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>Senha da API</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>Senha do sudo</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Login recusado: informe o e-mail e a senha da API do computador de bordo</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Login recusado: verifique o e-mail e a senha da API (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Sem resposta do computador de bordo: verifique o endereço e a rede (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Sessão expirada: reconectando…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Carregando o editor…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Pacote:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Informações do sistema:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Informações do instalador</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Assinatura:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Selecionar o pacote .deb</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>O nome do arquivo .deb não pode conter espaços.
Renomeie-o e tente novamente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Enviando o pacote…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Envio concluído</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>Inválida</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Atualização disponível</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Já atualizado</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Instalação concluída</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Falha na instalação</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Sessão expirada</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Login recusado: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Um envio já está em andamento</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>Não foi possível iniciar o envio</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>A assinatura do instalador está incorreta — instalação interrompida.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Frase mágica incorreta — instalação interrompida.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Assinatura inválida</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>A assinatura do instalador está incorreta.
Se você souber a frase mágica, poderá forçar a instalação.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Frase mágica necessária</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Digite a frase mágica para continuar:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Instalação cancelada</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>O pacote recebido pelo computador de bordo não é o que foi enviado (tamanho ou hash)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Nome do plugin</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>Porta UDP %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>Não é possível vincular a porta UDP.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>O encerramento dos processos foi recusado.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>Não é possível encerrar todos os processos. A porta UDP %1 continua em uso.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>A porta UDP %1 continua em uso.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>Porta UDP em uso</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>ATU</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Sem nome&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Sem vídeo</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: conectado</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: conectando</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: desconectado</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Atualização disponível: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Atual: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Atualizar para %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Ingressar na rede</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Rede: sub-rede diferente</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: falha ao vincular UDP</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>mín: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>máx: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>padrão: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Não é possível abrir %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>JSON inválido em %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>O arquivo existente não pôde ser lido nem separado como %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Desacoplar / Reacoplar</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Este valor não corresponde ao tipo do parâmetro (%1): ele não será enviado.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Valor incompleto ou fora do intervalo: ele não será enviado.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>verdadeiro ou falso</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>número inteiro</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>número decimal</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>lista de bytes</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>lista de verdadeiro ou falso</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>lista de números inteiros</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>lista de números decimais</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>lista de textos</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Não é possível ingressar no grupo %1 nas interfaces ativas.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) falhou: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] Falha no envio de M-SEARCH: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Sobrenome</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Pelo menos 6 caracteres </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>As senhas não coincidem</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Desenvolvedor</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Criar a conta</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Campos ausentes</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Digite o usuário e a senha.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Falha no login</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Usuário ou senha incorretos.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Este usuário já está em uso.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>A senha deve ter pelo menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Erro interno ao salvar a conta.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Confirmação do administrador recusada.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>Nenhuma conta pode ser verificada.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Nenhum administrador pode confirmar uma conta Dev ou Admin.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>O arquivo de contas estava ilegível: foi separado como %1 e um novo arquivo foi criado.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>O arquivo de contas %1 está ilegível.</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>SUÍTE OPERACIONAL OMBRIX</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Rumo da plataforma (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Arfagem (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Rolagem (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Latitude do sensor</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Longitude do sensor</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Altitude do sensor (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Distância oblíqua (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Latitude do centro da imagem</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Longitude do centro da imagem</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>Alvos VMTI</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Exibe o console de depuração QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>O arquivo de configurações %1 está parcialmente ilegível e não pôde ser copiado: as configurações ilegíveis serão perdidas na próxima alteração.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>O arquivo de configurações %1 está parcialmente ilegível: uma cópia foi mantida como %2. As configurações ilegíveis voltam aos valores padrão.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>o computador de bordo em %1 não respondeu em %n s</numerusform>
            <numerusform>o computador de bordo em %1 não respondeu em %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Laser armado</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>Deriva detectada</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>Carga da CPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Carga da GPU</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>Temp. CPU</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>Temp. GPU</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>Uso de RAM</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Aguardando conexão...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU média</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Agora: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Cursor: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Cursor: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Acompanhar ao vivo</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Agora: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Configurações de rede</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>IP/CIDR inválido: %1 (esperado um endereço com prefixo, como 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Gateway inválido: %1 (esperado um endereço, como 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>DNS inválido: %1 (esperados endereços separados por vírgulas, como 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Nome da conexão obrigatório</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>Nenhuma alteração de rede</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Aplicando a configuração de rede...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>Falha ao ler as informações de rede</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Falha na configuração de rede</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Configuração de rede aplicada</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Depuração privada</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Aguardando os parâmetros de depuração...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>Nenhum parâmetro de depuração privado encontrado</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessão expirada</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Falha no login: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Logs do sistema</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Log do Ferrolt</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Carga do sistema</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Logs do Corvane</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal oculto</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Linha do tempo do sistema</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Tarefa %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>Tarefa do ActionManager</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Tipo de tarefa:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objeto.método)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (propriedade Qt)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Objeto Qt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Valor (opcional)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Seleção do destino</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Por IDs (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Por nomes (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Grupo de tarefas</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Adicionar uma tarefa</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Nenhuma tarefa.
Clique em + para adicionar uma.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>Nenhum bloco de elevação %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Token de acesso do Mapbox ausente</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Bloco de elevação %1/%2/%3 vazio</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Bloco de elevação %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>O bloco de elevação %1/%2/%3 não é uma imagem de bloco</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>O plugin Tessera não oferece geocodificação.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>O plugin Tessera não oferece cálculo de rotas.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>O plugin Tessera não oferece busca de locais.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Mecanismo de blocos indisponível.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Estilo de mapa desconhecido.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>URL do servidor de origem inválida.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>URL do bloco não resolvida.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Resposta de rede vazia.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Resposta do bloco desanexada.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Tempo esgotado na transferência do bloco: nenhum dado há %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Dados do bloco vazios.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Transferência do bloco interrompida: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Parar de escutar</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Escutar um nome (verde)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Desativar (cinza)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Ativar (único, cinza)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Forma redonda</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Forma oval</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Renomear o marcador</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Nome:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>Nenhum endereço de carga útil para envio</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>Nenhum pacote de atualização compatível encontrado.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>Não foi possível salvar a sessão em %1: o disco está cheio ou o arquivo é somente leitura. Na próxima inicialização, a sessão será a anterior a esta alteração.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>O arquivo de contas está em uso por outro programa. Tente novamente.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>Não foi possível salvar as contas.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>O arquivo de contas %1 está ilegível e não pôde ser separado.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Este usuário já está em uso.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>A conta %1 está danificada no arquivo de contas %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Uma conta Dev ou Admin deve ser confirmada por um administrador.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Siga-nos no LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>Não foi possível salvar o idioma em %1: ele vale até o programa ser fechado, e a próxima inicialização usará o idioma anterior. Libere espaço em disco ou torne o arquivo gravável e escolha o idioma novamente.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Arquivo compactado recusado: o mapa %1 está fora da pasta de blocos</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Arquivo compactado recusado: o bloco %1 está fora da pasta de blocos</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Arquivo compactado recusado: %1 está fora da pasta de blocos</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>Não é possível criar a pasta para %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Zona offline</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Defina o nome e o zoom e, em seguida, inicie o download.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Nome da zona</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Zoom máximo</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Baixar também a elevação</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Blocos do mapa</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Elevação</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Ajuste o nome e inicie o download.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Baixando...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zona pronta. Feche para voltar ao configurador.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Extensão ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>ativada</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>desativada</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Estimativas fornecidas pelo plugin…
Elevação: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>Não é possível calcular as estimativas.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Mapas: %1 blocos (~%2)
Elevação: %3 blocos (~%4)
Total estimado: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 blocos</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 blocos</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 com falha</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
</TS>
