// The settings section "Dictado por voz": installs, chooses and removes the speech models, follows a download,
// and keeps the dictation language and the user's own words.
import {
  ActionIcon,
  Badge,
  Button,
  Card,
  Group,
  Progress,
  SegmentedControl,
  Stack,
  Text,
  Textarea,
  Tooltip,
} from '@mantine/core';
import { notifications } from '@mantine/notifications';
import { IconDownload, IconTrash } from '@tabler/icons-react';
import { useEffect, useRef, useState } from 'react';
import { errorText } from '../../data/format/errorText';
import type { WhisperStatus } from '../../host/commands';
import { tradingGlossary } from './prompt';
import {
  downloadPercent,
  downloadSize,
  engineSize,
  megabytes,
  parseWords,
  voiceModels,
  type VoiceModel,
} from './voiceModels';
import {
  installVoiceModel,
  loadVoiceSettings,
  removeVoiceModel,
  saveVoiceSettings,
  voiceStatus,
  type VoiceSettings,
} from './voiceSettings';
import { notifyVoiceChanged } from './voiceStore';

export const STATUS_POLL_MS = 800;

const glossarySize = tradingGlossary.reduce((sum, category) => sum + category.terms.length, 0);
const DESCRIPTION =
  'Tavlo transcribe tu voz en este PC con Whisper, sin enviar audio a ningún sitio. Entiende español con ' +
  `términos en inglés y lleva un glosario de ${glossarySize} conceptos de price action, ICT, footprint, order flow y ` +
  'volume profile. Se descarga una vez (motor de whisper.cpp y el modelo, comprobados al bajarlos). Sin ' +
  'instalarlo, el micrófono de las notas no puede dictar.';

export function VoiceSection() {
  const [status, setStatus] = useState<WhisperStatus | null>(null);
  const [settings, setSettings] = useState<VoiceSettings | null>(null);
  const [installing, setInstalling] = useState<string | null>(null);
  const [words, setWords] = useState('');
  // Every change merges into the latest settings, also while an installation awaits.
  const current = useRef<VoiceSettings | null>(null);

  const refreshStatus = () =>
    voiceStatus().then(
      (next) => setStatus(next),
      () => undefined,
    );

  useEffect(() => {
    void refreshStatus();
    loadVoiceSettings().then(
      (loaded) => {
        current.current = loaded;
        setSettings(loaded);
        setWords(loaded.glossary.join(', '));
      },
      (error: unknown) => console.error(error),
    );
  }, []);

  useEffect(() => {
    if (!installing) return;
    const timer = setInterval(() => void refreshStatus(), STATUS_POLL_MS);
    return () => clearInterval(timer);
  }, [installing]);

  /** Shows the change at once, stores it and tells the dictation buttons; a failed store is not announced. */
  const store = async (change: Partial<VoiceSettings>) => {
    if (!current.current) return;
    const merged = { ...current.current, ...change };
    current.current = merged;
    setSettings(merged);
    await saveVoiceSettings(merged);
    notifyVoiceChanged();
  };
  const storeQuietly = (change: Partial<VoiceSettings>) =>
    void store(change).catch((error: unknown) => console.error(error));

  const install = async (model: VoiceModel) => {
    setInstalling(model.id);
    try {
      await installVoiceModel(model.id);
      await store({ model: model.id });
      notifications.show({
        color: 'teal',
        title: 'Dictado listo',
        message: 'Pulsa el micrófono de cualquier nota, habla y vuelve a pulsar.',
      });
    } catch (error) {
      notifications.show({ color: 'red', title: 'No se pudo instalar el dictado', message: errorText(error) });
    } finally {
      setInstalling(null);
      void refreshStatus();
    }
  };

  const remove = async (model: VoiceModel) => {
    if (!window.confirm('¿Borrar este modelo de voz? Podrás descargarlo otra vez cuando quieras.')) return;
    try {
      await removeVoiceModel(model.id);
    } catch (error) {
      notifications.show({ color: 'red', title: 'No se pudo borrar', message: errorText(error) });
    }
    void refreshStatus();
    notifyVoiceChanged();
  };

  if (!status || !settings) return null;
  const installingModel = voiceModels.find((model) => model.id === installing);

  return (
    <Card withBorder radius="md" padding="md">
      <Stack gap="sm">
        <Text fw={700}>Dictado por voz</Text>
        <Text size="sm" c="dimmed">
          {DESCRIPTION}
        </Text>
        {voiceModels.map((model) => (
          <ModelRow
            key={model.id}
            model={model}
            status={status}
            inUse={settings.model === model.id}
            installing={installing}
            onInstall={() => void install(model)}
            onUse={() => storeQuietly({ model: model.id })}
            onRemove={() => void remove(model)}
          />
        ))}
        {installingModel && (
          <Stack gap={4}>
            <Progress value={downloadPercent(status, downloadSize(installingModel, status, engineSize))} animated />
            <Text size="xs" c="dimmed">
              Descargando… no cierres Tavlo hasta que termine.
            </Text>
          </Stack>
        )}
        <Group justify="space-between" wrap="nowrap">
          <Text size="sm">Idioma</Text>
          <SegmentedControl
            value={settings.language}
            onChange={(language) => storeQuietly({ language })}
            data={[
              { value: 'es', label: 'Español + términos en inglés' },
              { value: 'auto', label: 'Detectar' },
            ]}
          />
        </Group>
        <Textarea
          label="Tus palabras"
          description="Nombres de setups, niveles, tickers o lo que uses tú, separados por comas. Se suman al glosario de trading."
          placeholder="p. ej. Zona Faro, sweep de Londres, B&R al VAH"
          autosize
          minRows={2}
          value={words}
          onChange={(event) => setWords(event.currentTarget.value)}
          onBlur={() => storeQuietly({ glossary: parseWords(words) })}
        />
      </Stack>
    </Card>
  );
}

interface ModelRowProps {
  model: VoiceModel;
  status: WhisperStatus;
  inUse: boolean;
  installing: string | null;
  onInstall: () => void;
  onUse: () => void;
  onRemove: () => void;
}

function ModelRow({ model, status, inUse, installing, onInstall, onUse, onRemove }: ModelRowProps) {
  const installed = status.models.includes(model.id);
  return (
    <Group justify="space-between" wrap="nowrap" gap="sm">
      <Group wrap="nowrap" gap="sm" style={{ minWidth: 0 }}>
        <Text fw={700} w={80} style={{ flexShrink: 0 }}>
          {model.label}
        </Text>
        <Text size="xs" c="dimmed">
          {model.help}
        </Text>
      </Group>
      <Group wrap="nowrap" gap="xs" style={{ flexShrink: 0 }}>
        {installed && inUse && <Badge color="teal">En uso</Badge>}
        {installed && !inUse && (
          <Button size="xs" variant="light" onClick={onUse}>
            Usar
          </Button>
        )}
        {installed && (
          <Tooltip label="Borrar el modelo">
            <ActionIcon color="red" variant="light" aria-label="Borrar el modelo" onClick={onRemove}>
              <IconTrash size={16} />
            </ActionIcon>
          </Tooltip>
        )}
        {!installed && (
          <Button
            size="xs"
            variant="light"
            leftSection={<IconDownload size={14} />}
            loading={installing === model.id}
            disabled={installing !== null && installing !== model.id}
            onClick={onInstall}
          >
            {`Descargar (${megabytes(downloadSize(model, status, engineSize))})`}
          </Button>
        )}
      </Group>
    </Group>
  );
}
