// Keeps one faulty view from taking the shell down: the navigation stays, the view shows what went wrong.
import { Alert, Button, Code, Group, Stack, Text } from '@mantine/core';
import { IconAlertTriangle } from '@tabler/icons-react';
import { Component, type ErrorInfo, type ReactNode } from 'react';
import { failureText } from '../data/format/errorText';
import { viewFailureTexts as texts } from './failureTexts';
import { navigate, type ViewId } from '../navigation/navigation';

interface Props {
  view: ViewId;
  /** Changes at every navigation; a new navigation gives the view a fresh try. */
  navigationSeq: number;
  children: ReactNode;
}

interface State {
  failed: boolean;
  error: unknown;
}

const cleared: State = { failed: false, error: null };

export class ViewBoundary extends Component<Props, State> {
  state: State = cleared;

  static getDerivedStateFromError(error: unknown): State {
    return { failed: true, error };
  }

  componentDidUpdate(previous: Props) {
    if (this.state.failed && previous.navigationSeq !== this.props.navigationSeq) this.setState(cleared);
  }

  componentDidCatch(error: unknown, info: ErrorInfo) {
    console.error(`view ${this.props.view}`, error, info.componentStack);
  }

  render() {
    if (!this.state.failed) return this.props.children;
    const { view } = this.props;
    return (
      <Alert
        color="red"
        icon={<IconAlertTriangle size={20} />}
        title={texts.title}
        data-testid="view-failure"
        maw={720}
      >
        <Stack gap="sm">
          <Text size="sm">{texts.body}</Text>
          <Code block>{failureText(this.state.error)}</Code>
          <Group gap="sm">
            <Button variant="light" color="red" onClick={() => this.setState(cleared)}>
              {texts.retry}
            </Button>
            {view !== 'dashboard' && (
              <Button variant="default" onClick={() => navigate('dashboard')}>
                {texts.toDashboard}
              </Button>
            )}
          </Group>
        </Stack>
      </Alert>
    );
  }
}
